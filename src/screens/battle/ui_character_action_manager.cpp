#include "screens/battle/ui_character_action_manager.h"

#include "battle/combatants/character_entity.h"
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

CharacterEntity* UICharacterActionManager::ChoosingCharacter() const {
    const GamePlayManager* manager = GamePlayManager::Current();
    CharacterEntity* active = manager ? manager->ActiveCharacter() : nullptr;
    return active && active->IsPlayerCharacter() && !active->IsDoingAction() ? active : nullptr;
}

void UICharacterActionManager::JoinActions() {
    Self().Get<ToggleGroup>()->allowSwitchOff = false;
    uiCharacterSkills.clear();
    for (const Ref<UICharacterAction>& action : uiActions) {
        action->SetActionManager(*this);
        if (auto* skill = dynamic_cast<UICharacterActionSkill*>(action.Get())) {
            skill->skillIndex = static_cast<int>(uiCharacterSkills.size());
            uiCharacterSkills.push_back(skill);
        }
    }
}

void UICharacterActionManager::Show() {
    UIBase::Show();
    JoinActions();

    // The toggle may still be on from the last turn, and would then tell nobody.
    uiActions.front()->SetIsOn(true);
    uiActions.front()->OnSelected(true);
    // Skills and cooldowns cannot change while the player chooses, so they are drawn once.
    if (const CharacterEntity* character = ChoosingCharacter())
        for (const Ref<UICharacterActionSkill>& skill : uiCharacterSkills)
            skill->ShowSkillOf(*character);
}

void UICharacterActionManager::OnFrame() {
    if (IsVisible() && !ChoosingCharacter())
        Hide();
}

}  // namespace quarn
