// One application of one of a skill's buffs to one receiver, on whom it shows its effects.
#pragma once

#include <string>
#include <vector>

#include "battle/definitions/base_skill.h"

namespace quarn {

class BaseGamePlayManager;

class BaseCharacterBuff {
public:
    BaseCharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity& giver,
                      BaseCharacterEntity& receiver);
    virtual ~BaseCharacterBuff() = default;

    /// Empty outside the battle scene.
    static Ref<BaseGamePlayManager> Manager();

    /// The same for every application of this buff of this skill, which is why they never stack.
    const std::string& Id() const { return id; }
    int Level() const { return level; }
    const BaseSkill& Skill() const { return skill; }
    /// All the skill's buffs, of which this is the one at `BuffIndex`.
    const std::vector<const BaseSkillBuff*>& Buffs() const { return buffs; }
    int BuffIndex() const { return buffIndex; }
    const BaseSkillBuff& Buff() const { return *buffs.at(buffIndex); }
    const Ref<BaseCharacterEntity>& Giver() const { return giver; }
    const Ref<BaseCharacterEntity>& Receiver() const { return receiver; }

    CalculationAttributes Attributes() const { return Buff().GetAttributes(level); }
    float HpHealRate() const { return Buff().GetHpHealRate(level); }
    float PAtkHealRate() const { return Buff().GetPAtkHealRate(level); }
    float MAtkHealRate() const { return Buff().GetMAtkHealRate(level); }

    /// The share of the duration that has run, not the share that is left.
    virtual float GetRemainsDurationRate() const = 0;
    virtual float GetRemainsDuration() const = 0;

    /// Ends the effects. The receiver calls it whenever it drops the buff.
    void BuffRemove();

private:
    std::string id;
    int level;
    const BaseSkill& skill;
    std::vector<const BaseSkillBuff*> buffs;
    int buffIndex;
    Ref<BaseCharacterEntity> giver;
    Ref<BaseCharacterEntity> receiver;
    std::vector<Ref<GameEffect>> effects;
};

}  // namespace quarn
