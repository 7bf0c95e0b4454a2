/*
 * Runs the action bar for the turn of a player's combatant. OnCreate links the toggles to the bar
 * and numbers the skill toggles; Show selects the first action and binds the combatant's skills to
 * them. OnFrame hides the bar as soon as there is no choice to make, which also covers a Show that
 * came at the wrong time.
 */
#include "screens/battle/ui_character_action_manager.h"

#include "battle/combatants/character_entity.h"
#include "battle/combatants/character_skill.h"
#include "battle/game_play_manager.h"
#include "engine/content/schema.h"
#include "engine/ui/toggle.h"
#include "screens/battle/ui_character_action.h"

namespace quarn {

void UICharacterActionManager::Describe(Schema<UICharacterActionManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiActions", &UICharacterActionManager::uiActions);
    schema.Check([](const UICharacterActionManager& bar) -> std::string {
        const bool isWhole = bar.Self().Get<ToggleGroup>() && !bar.uiActions.empty();
        return isWhole ? "" : "the action bar needs a ToggleGroup on its object and at least one of uiActions";
    });
}

GamePlayManager* UICharacterActionManager::CastedManager() {
    return GamePlayManager::Current();
}

CharacterEntity* UICharacterActionManager::ActiveCharacter() const {
    return CastedManager() ? CastedManager()->ActiveCharacter() : nullptr;
}

bool UICharacterActionManager::IsPlayerCharacterActive() const {
    return ActiveCharacter() && ActiveCharacter()->IsPlayerCharacter();
}

bool UICharacterActionManager::IsChoosing() const {
    return IsPlayerCharacterActive() && !ActiveCharacter()->IsDoingAction();
}

void UICharacterActionManager::OnCreate() {
    UIBase::OnCreate();
    // One toggle stays on at all times, so an action is always chosen while the player decides.
    Self().Get<ToggleGroup>()->allowsAllOff = false;
    for (const Ref<UICharacterAction>& action : uiActions) {
        action->SetActionManager(this);
        if (auto* skill = dynamic_cast<UICharacterActionSkill*>(action.Get())) {
            // Counts skill toggles only. With an attack followed by two skills in uiActions, the
            // skills get 0 and 1, matching their places in the combatant's Skills.
            skill->skillIndex = static_cast<int>(UICharacterSkills.size());
            UICharacterSkills.push_back(skill);
        }
    }
}

void UICharacterActionManager::Show() {
    UIBase::Show();
    if (!IsChoosing())
        return;

    // The toggle may still be on from the last turn, and would then tell nobody.
    if (UICharacterAction& first = *uiActions.front(); first.IsOn())
        first.OnSelected(true);
    else
        first.SetIsOn(true);
    BindSkills();
}

// Needs an active character, which Show has checked through IsChoosing. Toggles beyond the
// combatant's skills are hidden: with two skills, the toggle with index 2 goes.
void UICharacterActionManager::BindSkills() {
    const auto& skills = ActiveCharacter()->Skills();
    for (const Ref<UICharacterActionSkill>& toggle : UICharacterSkills) {
        if (toggle->skillIndex >= std::ssize(skills)) {
            toggle->Hide();
            continue;
        }
        toggle->skill = std::static_pointer_cast<const CharacterSkill>(skills[toggle->skillIndex]);
        toggle->Show();
        // At once, or the last combatant's skill would show for a frame.
        toggle->Draw();
    }
}

void UICharacterActionManager::OnFrame() {
    if (IsVisible() && !IsChoosing())
        Hide();
}

}  // namespace quarn
