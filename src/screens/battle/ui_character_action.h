// The toggles of the action bar: the plain attack, and one for each skill of the combatant whose turn it is.
#pragma once

#include <memory>

#include "core/ui_library/ui_base.h"

namespace quarn {

class CharacterSkill;
class Image;
class Text;
class Toggle;
class UICharacterActionManager;
class UISkill;

/// Needs a `Toggle` on its object.
class UICharacterAction : public UIBase {
public:
    static void Describe(Schema<UICharacterAction>& schema);

    void OnCreate() override;

    const Ref<UICharacterActionManager>& ActionManager() const { return actionManager; }
    /// Also joins the bar's toggle group. Null is ignored.
    void SetActionManager(UICharacterActionManager* bar);
    bool IsOn() const;
    void SetIsOn(bool value);
    /// Makes this the combatant's action, unless it is acting already.
    void OnSelected(bool select);

protected:
    virtual void OnActionSelected() = 0;

private:
    Toggle& OwnToggle() const;

    Ref<UICharacterActionManager> actionManager;
};

class UICharacterActionAttack : public UICharacterAction {
public:
    static void Describe(Schema<UICharacterActionAttack>& schema);

protected:
    void OnActionSelected() override;
};

class UICharacterActionSkill : public UICharacterAction {
public:
    Ref<UISkill> uiSkill;
    Ref<Text> textRemainsTurns;
    /// Empties as the skill cools down.
    Ref<Image> imageRemainsTurnsGage;
    /// Its place among the bar's skill toggles, which is the skill's among its owner's.
    int skillIndex = 0;
    std::shared_ptr<const CharacterSkill> skill;

    static void Describe(Schema<UICharacterActionSkill>& schema);

    void OnFrame() override { Draw(); }
    void Draw();

protected:
    void OnActionSelected() override;
};

}  // namespace quarn
