/*
 * Redraws a buff's icon, gauge and remaining duration on each frame, and does nothing until a buff
 * is set.
 */
#include "screens/battle/ui_character_buff.h"

#include "battle/combatants/base_character_buff.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UICharacterBuff::Describe(Schema<UICharacterBuff>& schema) {
    schema.Base<UIBase>();
    schema.Field("textRemainsTurns", &UICharacterBuff::textRemainsTurns);
    schema.Field("imageRemainsTurnsGage", &UICharacterBuff::imageRemainsTurnsGage);
    schema.Field("imageIcon", &UICharacterBuff::imageIcon);
}

void UICharacterBuff::OnFrame() {
    if (!buff)
        return;

    SetSprite(imageIcon, buff->Buff().icon);
    SetFill(imageRemainsTurnsGage, buff->GetRemainsDurationRate());
    const float remains = buff->GetRemainsDuration();
    // The text is rebuilt only when the value changes. The starting value of -1 makes the first
    // frame count as a change, even at 0, which shows as blank.
    if (textRemainsTurns && std::exchange(shownRemains, remains) != remains)
        textRemainsTurns->SetValue(remains > 0 ? NumberText(remains, "N2") : "");
}

}  // namespace quarn
