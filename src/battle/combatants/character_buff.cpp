/*
 * Gives a buff its turn count and its tick of healing or harm. The amount is fixed at construction
 * from the giver, the first tick is applied there, and IncreaseTurnsCount applies the later ones.
 */
#include "battle/combatants/character_buff.h"

#include <cmath>

#include "battle/base_game_play_manager.h"
#include "battle/combatants/base_character_entity.h"
#include "battle/definitions/skill.h"
#include "core/records/player_item.h"

namespace quarn {

CharacterBuff::CharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity& giver,
                             BaseCharacterEntity& receiver)
    : BaseCharacterBuff(level, skill, buffIndex, giver, receiver), applyTurns(CastedBuff().GetApplyTurns(level)) {
    // Only the giver's level counts: no equipment, buffs, boosts or research.
    const CalculationAttributes base = giver.Item()->Attributes();
    // Each share is rounded up by itself before the sum: 37.5 counts as 38, and -37.5 as -37.
    for (float share : {PAtkHealRate() * base.pAtk, HpHealRate() * base.hp, MAtkHealRate() * base.mAtk})
        healAmount += static_cast<int>(std::ceil(share));
    ApplyHeal();
}

const SkillBuff& CharacterBuff::CastedBuff() const {
    return dynamic_cast<const SkillBuff&>(Buff());
}

void CharacterBuff::ApplyHeal() {
    if (healAmount == 0)
        return;

    Receiver()->SetHp(Receiver()->Hp() + static_cast<float>(healAmount));
    if (const auto manager = Manager()) {
        if (healAmount > 0)
            manager->SpawnHealText(healAmount, *Receiver());
        else
            manager->SpawnPoisonText(-healAmount, *Receiver());
    }
}

void CharacterBuff::IncreaseTurnsCount() {
    if (IsEnd())
        return;
    // A harmful tick may kill, and the receiver then drops its buffs, this one included. The
    // caller must hold its own shared pointer across the call.
    ApplyHeal();
    ++turnsCount;
}

// One turn of four gives 0.25.
float CharacterBuff::GetRemainsDurationRate() const {
    return IsEnd() ? 1 : static_cast<float>(turnsCount) / applyTurns;
}

}  // namespace quarn
