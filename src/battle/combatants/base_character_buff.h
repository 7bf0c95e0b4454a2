// One application of one of a skill's buffs to one receiver, on whom it shows its effects.
#pragma once

#include <string>
#include <vector>

#include "battle/definitions/base_skill.h"

namespace quarn {

class BaseCharacterBuff {
public:
    BaseCharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity& giver,
                      BaseCharacterEntity& receiver);
    virtual ~BaseCharacterBuff() = default;

    /// The same for every application of this buff of this skill, which is why they never stack.
    const std::string& Id() const { return id; }
    int Level() const { return level; }
    const BaseSkillBuff& Buff() const { return buff; }
    const Ref<BaseCharacterEntity>& Giver() const { return giver; }
    const Ref<BaseCharacterEntity>& Receiver() const { return receiver; }

    CalculationAttributes Attributes() const { return buff.GetAttributes(level); }
    float HpHealRate() const { return buff.GetHpHealRate(level); }
    float PAtkHealRate() const { return buff.GetPAtkHealRate(level); }
    float MAtkHealRate() const { return buff.GetMAtkHealRate(level); }

    /// The share of the duration that has run, not the share that is left.
    virtual float GetRemainsDurationRate() const = 0;
    virtual float GetRemainsDuration() const = 0;

    /// Ends the effects. The receiver calls it whenever it drops the buff.
    void BuffRemove();

private:
    std::string id;
    int level;
    const BaseSkillBuff& buff;
    Ref<BaseCharacterEntity> giver;
    Ref<BaseCharacterEntity> receiver;
    std::vector<Ref<GameEffect>> effects;
};

}  // namespace quarn
