/*
 * Draws a combatant's name, icon, level, hit points and buffs. OnFrame compares the character and
 * its revision with those last drawn and calls Draw only on a difference, so a change has to raise
 * the revision to be seen. UICharacterStats adds the markers for selectable and active combatants,
 * which it refreshes on each frame, and a gauge colour for foes.
 */
#include "screens/battle/ui_character_stats.h"

#include "battle/combatants/base_character_buff.h"
#include "battle/combatants/character_entity.h"
#include "core/definitions/base_item.h"
#include "core/records/player_item.h"
#include "core/text/number_text.h"
#include "core/ui_library/ui_follow_world.h"
#include "engine/content/schema.h"
#include "screens/battle/ui_character_buff.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_level.h"

namespace quarn {

void UICharacterStatsGeneric::Describe(Schema<UICharacterStatsGeneric>& schema) {
    schema.Base<CharacterStatsView>();
    schema.Field("textTitle", &UICharacterStatsGeneric::textTitle);
    schema.Field("imageIcon", &UICharacterStatsGeneric::imageIcon);
    schema.Field("textHpPerMaxHp", &UICharacterStatsGeneric::textHpPerMaxHp);
    schema.Field("textHpPercent", &UICharacterStatsGeneric::textHpPercent);
    schema.Field("imageHpGage", &UICharacterStatsGeneric::imageHpGage);
    schema.Field("uiLevel", &UICharacterStatsGeneric::uiLevel);
    schema.Field("uiBuffs", &UICharacterStatsGeneric::uiBuffs);
    schema.Field("notFollowCharacter", &UICharacterStatsGeneric::notFollowCharacter);
}

void UICharacterStatsGeneric::OnCreate() {
    CharacterStatsView::OnCreate();
    follower = Self().Get<UIFollowWorldObject>();
    // A card with a fixed place switches off both the follower and its position helper. A card
    // without a follower has nothing to switch off.
    if (!follower || !notFollowCharacter)
        return;
    follower->SetEnabled(false);
    follower->TempPositionFollower().SetEnabled(false);
}

void UICharacterStatsGeneric::OnFrame() {
    // Draw and DrawBuffs use the character and its item without testing them, so this check has to
    // stay ahead of them.
    if (!character || !character->Item() || (character == drawnCharacter && character->Revision() == drawnRevision))
        return;
    drawnCharacter = character;
    drawnRevision = character->Revision();
    Draw();
}

void UICharacterStatsGeneric::Draw() {
    if (follower && !notFollowCharacter)
        follower->targetObject = character->uiContainer;

    const float hp = character->Hp();
    const int maxHp = character->MaxHp();
    // A maximum of 0 gives an empty gauge instead of a division by zero. With 45 of 60 the share
    // is 0.75, which fills the gauge to that part and reads as "75%".
    const float share = maxHp > 0 ? hp / static_cast<float>(maxHp) : 0;
    SetText(textHpPerMaxHp, NumberText(hp) + "/" + NumberText(maxHp));
    SetText(textHpPercent, NumberText(share * 100, "0") + "%");
    SetFill(imageHpGage, share);

    const PlayerItem& item = *character->Item();
    SetText(textTitle, item.ItemData()->title);
    SetSprite(imageIcon, item.ItemData()->icon);
    if (uiLevel)
        uiLevel->ShowLevelOf(item);
    DrawBuffs();
}

void UICharacterStatsGeneric::DrawBuffs() {
    const auto& buffs = character->Buffs();
    // Goes by the slots and not the buffs. With three slots, five buffs show the first three, and
    // a single buff hides the other two slots. Each entry of uiBuffs has to be set.
    for (std::size_t index = 0; index < uiBuffs.size(); ++index) {
        if (index < buffs.size()) {
            uiBuffs[index]->buff = buffs[index];
            uiBuffs[index]->Show();
        } else {
            uiBuffs[index]->Hide();
        }
    }
}

void UICharacterStats::Describe(Schema<UICharacterStats>& schema) {
    schema.Base<UICharacterStatsGeneric>();
    schema.Field("selectableObject", &UICharacterStats::selectableObject);
    schema.Field("activatingObject", &UICharacterStats::activatingObject);
    schema.Field("foeGageColor", &UICharacterStats::foeGageColor);
}

void UICharacterStats::OnFrame() {
    UICharacterStatsGeneric::OnFrame();
    // Outside the revision check of the base class, so these markers follow the combatant even
    // when nothing else is redrawn. The cast gives null for a missing character or one of another
    // type, and the markers are then left alone.
    if (const auto* combatant = dynamic_cast<const CharacterEntity*>(character.Get())) {
        SetActive(selectableObject, combatant->selectable);
        SetActive(activatingObject, combatant->IsActiveCharacter());
    }
}

void UICharacterStats::Draw() {
    UICharacterStatsGeneric::Draw();
    const auto* combatant = dynamic_cast<const CharacterEntity*>(character.Get());
    // Applies only when the layout sets a foe colour and the character is a CharacterEntity that
    // is not the player's.
    if (imageHpGage && foeGageColor && combatant && !combatant->IsPlayerCharacter())
        imageHpGage->color = *foeGageColor;
}

}  // namespace quarn
