// The action bar. The battle shows it when the player has the turn, and it hides itself once the action starts.
#pragma once

#include <vector>

#include "core/ui_library/ui_base.h"

namespace quarn {

class CharacterEntity;
class UICharacterAction;
class UICharacterActionSkill;

/// Needs a `ToggleGroup` on its object.
class UICharacterActionManager : public UIBase {
public:
    /// The first is chosen whenever the bar opens.
    std::vector<Ref<UICharacterAction>> uiActions;

    static void Describe(Schema<UICharacterActionManager>& schema);

    void OnFrame() override;
    void Show() override;

    /// The player's combatant that has the turn and has not started to act; null at all other times.
    CharacterEntity* ChoosingCharacter() const;

private:
    void JoinActions();

    std::vector<Ref<UICharacterActionSkill>> uiCharacterSkills;
};

}  // namespace quarn
