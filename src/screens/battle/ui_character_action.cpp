/*
 * Turns a toggle of the action bar into the action of the combatant whose turn it is. Switching a
 * toggle on reaches OnSelected, which asks the bar whether a choice is open and then lets the
 * subclass set the attack or its skill. Skill toggles also redraw their cooldown on each frame
 * from the skill that the bar has bound to them.
 */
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

// Dereferenced without a test, as Describe has a check that demands the Toggle.
Toggle& UICharacterAction::OwnToggle() const {
    return *Self().Get<Toggle>();
}

void UICharacterAction::OnCreate() {
    UIBase::OnCreate();
    OwnToggle().onChange.Add(this, &UICharacterAction::OnSelected);
}

void UICharacterAction::SetActionManager(UICharacterActionManager* bar) {
    if (!bar)
        return;
    actionManager = bar;
    OwnToggle().SetGroup(bar->Self().Get<ToggleGroup>());
}

bool UICharacterAction::IsOn() const {
    return OwnToggle().IsOn();
}

void UICharacterAction::SetIsOn(bool value) {
    OwnToggle().SetIsOn(value);
}

// Being switched off is ignored. IsChoosing also ensures that there is an active character, which
// the OnActionSelected overrides use without a test of their own.
void UICharacterAction::OnSelected(bool select) {
    if (select && actionManager && actionManager->IsChoosing())
        OnActionSelected();
}

void UICharacterActionAttack::Describe(Schema<UICharacterActionAttack>& schema) {
    schema.Base<UICharacterAction>();
}

void UICharacterActionAttack::OnActionSelected() {
    ActionManager()->ActiveCharacter()->SetAction(CharacterEntity::ACTION_ATTACK);
}

void UICharacterActionSkill::Describe(Schema<UICharacterActionSkill>& schema) {
    schema.Base<UICharacterAction>();
    schema.Field("uiSkill", &UICharacterActionSkill::uiSkill);
    schema.Field("textRemainsTurns", &UICharacterActionSkill::textRemainsTurns);
    schema.Field("imageRemainsTurnsGage", &UICharacterActionSkill::imageRemainsTurnsGage);
}

void UICharacterActionSkill::Draw() {
    if (!skill)
        return;
    // Compares addresses, so the skill card is set again only when another skill is bound and not
    // on each frame.
    if (uiSkill && uiSkill->data != &skill->CastedSkill())
        uiSkill->SetData(&skill->CastedSkill());
    SetText(textRemainsTurns, skill->IsReady() ? "" : N0(skill->GetCoolDownDuration()));
    // The gauge shows the complement of the rate: a rate of 0.25 fills 0.75.
    SetFill(imageRemainsTurnsGage, 1 - skill->GetCoolDownDurationRate());
}

void UICharacterActionSkill::OnActionSelected() {
    ActionManager()->ActiveCharacter()->SetAction(skillIndex);
}

}  // namespace quarn
