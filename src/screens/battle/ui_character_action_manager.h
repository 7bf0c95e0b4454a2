// The action bar. The battle shows it when the player has the turn, and it hides itself once the action starts.
#pragma once

#include <vector>

#include "core/ui_library/ui_base.h"

namespace quarn {

class CharacterEntity;
class GamePlayManager;
class UICharacterAction;
class UICharacterActionSkill;

/// Needs a `ToggleGroup` on its object.
class UICharacterActionManager : public UIBase {
public:
    /// The first is chosen whenever the bar opens.
    std::vector<Ref<UICharacterAction>> uiActions;

    static void Describe(Schema<UICharacterActionManager>& schema);

    void OnCreate() override;
    void OnFrame() override;
    void Show() override;

    // Null without a turn-based battle, and while it is nobody's turn.
    static GamePlayManager* CastedManager();
    CharacterEntity* ActiveCharacter() const;
    bool IsPlayerCharacterActive() const;
    /// One of the player's combatants has the turn and has not started to act.
    bool IsChoosing() const;

private:
    void BindSkills();

    std::vector<Ref<UICharacterActionSkill>> UICharacterSkills;
};

}  // namespace quarn
