// The toggles of the action bar: the plain attack, and one for each skill of the combatant whose turn it is.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class CharacterEntity;
class Image;
class Text;
class Toggle;
class UICharacterActionManager;
class UISkill;

/// Needs a `Toggle` on its object.
class UICharacterAction : public UIBase {
public:
    static void Describe(Schema<UICharacterAction>& schema);

    /// Joins the bar and its toggle group.
    void SetActionManager(UICharacterActionManager& bar);
    void SetIsOn(bool value);
    /// Makes this the combatant's action, unless it is acting already.
    void OnSelected(bool select);

protected:
    virtual void OnActionSelected(CharacterEntity& character) = 0;

private:
    Ref<UICharacterActionManager> actionManager;
};

class UICharacterActionAttack : public UICharacterAction {
public:
    static void Describe(Schema<UICharacterActionAttack>& schema);

protected:
    void OnActionSelected(CharacterEntity& character) override;
};

class UICharacterActionSkill : public UICharacterAction {
public:
    Ref<UISkill> uiSkill;
    Ref<Text> textRemainsTurns;
    /// Empties as the skill cools down.
    Ref<Image> imageRemainsTurnsGage;
    /// Its place among the bar's skill toggles, which is the skill's among its owner's.
    int skillIndex = 0;

    static void Describe(Schema<UICharacterActionSkill>& schema);

    /// Shows that combatant's skill, or hides when it has too few.
    void ShowSkillOf(const CharacterEntity& character);

protected:
    void OnActionSelected(CharacterEntity& character) override;
};

}  // namespace quarn
