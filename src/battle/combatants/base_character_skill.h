// One skill of one combatant, with its cooldown.
#pragma once

namespace quarn {

class BaseSkill;

class BaseCharacterSkill {
public:
    BaseCharacterSkill(int level, const BaseSkill& skill) : level(level), skill(skill) {}
    virtual ~BaseCharacterSkill() = default;

    int Level() const { return level; }
    const BaseSkill& Skill() const { return skill; }

    /// The share of the cooldown that is over: 1 when the skill is ready.
    virtual float GetCoolDownDurationRate() const = 0;
    /// What is left of the cooldown.
    virtual float GetCoolDownDuration() const = 0;

private:
    int level;
    const BaseSkill& skill;
};

}  // namespace quarn
