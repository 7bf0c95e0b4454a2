// A number that floats over a combatant. Its template's own clip makes it rise and fade.
#pragma once

#include "battle/battle_views.h"

namespace quarn {

/// Needs a `UIFollowWorldObject` on its object, and a `Text` on it or under it.
class UICombatText : public CombatTextView {
public:
    float lifeTime = 1;

    static void Describe(Schema<UICombatText>& schema);

    void OnCreate() override;

    void Follow(Object& anchor) override;
    int Amount() const { return amount; }
    void SetAmount(int value) override;
    void SetWord(std::string_view word) override;

private:
    Routine Expire();

    int amount = 0;
};

}  // namespace quarn
