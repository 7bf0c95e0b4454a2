// A skill whose cooldown is counted in its owner's turns. It starts ready.
#pragma once

#include "battle/combatants/base_character_skill.h"

namespace quarn {

class Skill;

class CharacterSkill : public BaseCharacterSkill {
public:
    CharacterSkill(int level, const BaseSkill& skill);

    const quarn::Skill& CastedSkill() const;
    int CoolDownTurns() const;
    /// The owner's turns since the last use.
    int TurnsCount() const { return turnsCount; }
    int RemainsTurns() const { return CoolDownTurns() - turnsCount; }
    bool IsReady() const { return RemainsTurns() <= 0; }

    void IncreaseTurnsCount();
    void OnUseSkill() { turnsCount = 0; }

    float GetCoolDownDurationRate() const override;
    float GetCoolDownDuration() const override { return static_cast<float>(RemainsTurns()); }

private:
    int turnsCount;
};

}  // namespace quarn
