// A buff that lasts for some of its receiver's turns. It heals or poisons when it is made, and at each of those turns.
#pragma once

#include "battle/combatants/base_character_buff.h"

namespace quarn {

struct SkillBuff;

class CharacterBuff : public BaseCharacterBuff {
public:
    CharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity& giver,
                  BaseCharacterEntity& receiver);

    const SkillBuff& CastedBuff() const;
    int ApplyTurns() const { return applyTurns; }
    int TurnsCount() const { return turnsCount; }
    int RemainsTurns() const { return applyTurns - turnsCount; }
    bool IsEnd() const { return RemainsTurns() <= 0; }

    /// A tick may kill the receiver, which then drops this buff: hold on to it across the call.
    void ApplyHeal();
    /// Ticks, unless the turns are over.
    void IncreaseTurnsCount();

    float GetRemainsDurationRate() const override;
    float GetRemainsDuration() const override { return static_cast<float>(RemainsTurns()); }

private:
    int applyTurns;
    int turnsCount = 0;
    /// Of every tick; negative for poison.
    int healAmount = 0;
};

}  // namespace quarn
