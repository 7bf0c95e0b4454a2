#include "screens/battle/ui_character_action.h"

#include "battle/combatants/character_entity.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/skill.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "engine/ui/toggle.h"
#include "screens/battle/ui_character_action_manager.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_skill.h"

namespace quarn {

void UICharacterAction::Describe(Schema<UICharacterAction>& schema) {
    schema.Base<UIBase>();
    schema.Check([](const UICharacterAction& action) -> std::string {
        return action.Self().Get<Toggle>() ? "" : "an action of the bar needs a Toggle on its object";
    });
}

void UICharacterAction::SetActionManager(UICharacterActionManager& bar) {
    actionManager = &bar;
    Toggle& toggle = *Self().Get<Toggle>();
    toggle.SetGroup(bar.Self().Get<ToggleGroup>());
    toggle.onValueChanged.Add(this, &UICharacterAction::OnSelected);
}

void UICharacterAction::SetIsOn(bool value) {
    Self().Get<Toggle>()->SetIsOn(value);
}

void UICharacterAction::OnSelected(bool select) {
    if (CharacterEntity* character = actionManager->ChoosingCharacter(); character && select)
        OnActionSelected(*character);
}

void UICharacterActionAttack::Describe(Schema<UICharacterActionAttack>& schema) {
    schema.Base<UICharacterAction>();
}

void UICharacterActionAttack::OnActionSelected(CharacterEntity& character) {
    character.SetAction(CharacterEntity::ACTION_ATTACK);
}

void UICharacterActionSkill::Describe(Schema<UICharacterActionSkill>& schema) {
    schema.Base<UICharacterAction>();
    schema.Field("uiSkill", &UICharacterActionSkill::uiSkill);
    schema.Field("textRemainsTurns", &UICharacterActionSkill::textRemainsTurns);
    schema.Field("imageRemainsTurnsGage", &UICharacterActionSkill::imageRemainsTurnsGage);
}

void UICharacterActionSkill::ShowSkillOf(const CharacterEntity& character) {
    if (skillIndex >= std::ssize(character.Skills())) {
        Hide();
        return;
    }

    Show();
    const CharacterSkill& skill = character.SkillAt(skillIndex);
    SetCardData(uiSkill, &skill.CastedSkill());
    SetText(textRemainsTurns, skill.IsReady() ? "" : N0(skill.GetCoolDownDuration()));
    SetFill(imageRemainsTurnsGage, 1 - skill.GetCoolDownDurationRate());
}

void UICharacterActionSkill::OnActionSelected(CharacterEntity& character) {
    character.SetAction(skillIndex);
}

}  // namespace quarn
