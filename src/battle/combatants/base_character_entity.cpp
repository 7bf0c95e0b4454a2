/*
 * Keeps a combatant's hit points, buffs and skills, and settles the blows it takes. A direct
 * attack hands the attacker's totals to the target's ReceiveDamage, which asks the gameplay rule
 * for the amount and lowers the hit points through SetHp. Totals are not stored:
 * GetTotalAttributes works them out anew on each call, so a buff counts as soon as it is in the
 * list and stops counting once it is removed. SetHp is also where death is noticed, and death
 * drops the buffs. An item must be set before blows are given or taken, since both read its
 * character data.
 */
#include "battle/combatants/base_character_entity.h"

#include <algorithm>
#include <cmath>

#include "battle/base_game_play_formation.h"
#include "battle/base_game_play_manager.h"
#include "battle/combatants/base_character_buff.h"
#include "battle/definitions/base_gameplay_rule.h"
#include "battle/field/damage.h"
#include "core/definitions/character_item.h"
#include "core/records/player_item.h"
#include "core/stats/saturating.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

constexpr float boostShare = 0.15f;

// The added share is cut to a whole number: an attack of 110 gains 16, not 16.5, and becomes 126.
void AddBoosts(CalculationAttributes& total) {
    const auto boost = [](float& stat) { stat += std::trunc(stat * boostShare); };
    if (GameManager::IsBoosted(Boost::Atk)) {
        boost(total.pAtk);
        boost(total.mAtk);
    }
    if (GameManager::IsBoosted(Boost::Def)) {
        boost(total.pDef);
        boost(total.mDef);
    }
}

// Flat stats grow by a percentage with the gain cut to a whole number, so 10 percent on 255 adds
// 25. The two critical stats gain percentage points instead: 5 adds 0.05.
void AddResearch(CalculationAttributes& total, Race race) {
    // `ResearchStat` starts with the flat stats, in the order of the table.
    for (int index = 0; index < flatStatCount; ++index) {
        float& stat = total.*statTable[index].member;
        const double percent = GameManager::Research(race, static_cast<ResearchStat>(index));
        stat += static_cast<float>(std::trunc(percent * 0.01 * stat));
    }
    total.critChance += GameManager::Research(race, ResearchStat::Cri) * 0.01f;
    total.critDamageRate += GameManager::Research(race, ResearchStat::CriDamage) * 0.01f;
}

// Relies on the table listing the rates right after the flat stats and in the same order. The gain
// is rounded up: 101 at a rate of 0.1 becomes 112. Each rate is then set to 0, so it cannot be
// applied to the total twice.
void ApplyRates(CalculationAttributes& total) {
    for (int index = 0; index < flatStatCount; ++index) {
        float& stat = total.*statTable[index].member;
        float& rate = total.*statTable[flatStatCount + index].member;
        stat += std::ceil(stat * rate);
        rate = 0;
    }
}

}  // namespace

void BaseCharacterEntity::Describe(Schema<BaseCharacterEntity>& schema) {
    schema.Field("isCharacter", &BaseCharacterEntity::isCharacter);
    for (int race = 0; race < raceCount; ++race)
        schema.Field("is" + NameOf(static_cast<Race>(race)),
                     [race](BaseCharacterEntity& self) -> bool& { return self.isRace[race]; });
    schema.Field("animatorController", &BaseCharacterEntity::animatorController);
    schema.Field("uiContainer", &BaseCharacterEntity::uiContainer);
    schema.Field("bodyEffectContainer", &BaseCharacterEntity::bodyEffectContainer);
    schema.Field("floorEffectContainer", &BaseCharacterEntity::floorEffectContainer);
    schema.Field("damageContainer", &BaseCharacterEntity::damageContainer);
}

Ref<BaseGamePlayManager> BaseCharacterEntity::Manager() {
    return BaseGamePlayManager::Singleton();
}

// Unset anchors fall back to the combatant's own object, so later code such as Attack can use them
// without a check.
void BaseCharacterEntity::OnCreate() {
    for (Ref<Object>* anchor : {&uiContainer, &bodyEffectContainer, &floorEffectContainer, &damageContainer})
        if (!*anchor)
            *anchor = &Self();

    animator = Self().Get<Animator>();
    if (animator && animatorController)
        animator->SetChart(animatorController);
}

Animator* BaseCharacterEntity::CacheAnimator() const {
    return animator.Get();
}

void BaseCharacterEntity::ChangeActionClip(const Clip* clip) {
    if (animator)
        animator->ReplaceClip(ANIM_ACTION_STATE, clip);
}

void BaseCharacterEntity::SetItem(std::shared_ptr<PlayerItem> value) {
    if (!value || value == item || !value->CharacterData())
        return;

    // The item is replaced before Revive, because the maximum hit points are read from it. Null
    // entries in the skill list are skipped, so an index into skills can differ from the index in
    // the character data.
    item = std::move(value);
    skills.clear();
    for (const BaseSkill* skill : item->CharacterData()->skills)
        if (skill)
            skills.push_back(NewSkill(1, *skill));
    Revive();
}

const std::vector<const BaseAttackAnimationData*>& BaseCharacterEntity::AttackAnimations() const {
    return item->CharacterData()->attackAnimations;
}

void BaseCharacterEntity::SetContainer(Object& value) {
    container = &value;
    Self().SetParent(&value);
    Self().SetLocalPosition(Vec3(0));
    Self().SetLocalRotation(NoRotation());
    Self().SetActive(true);
}

void BaseCharacterEntity::SetFormation(BaseGamePlayFormation* side, int slot, Object* slotObject) {
    if (!slotObject)
        return;
    formation = side;
    position = slot;
    SetContainer(*slotObject);
}

// Only the upper end is capped: 500 with a maximum of 320 becomes 320, while -20 stays -20. Dead
// runs before the cap and sees IsAlive as false already. It is called for each value at or below
// 0, even when the combatant was dead before, so an override must bear being called again.
void BaseCharacterEntity::SetHp(float value) {
    hp = value;
    ++revision;
    if (!IsAlive())
        Dead();
    hp = std::min(hp, static_cast<float>(MaxHp()));
}

int BaseCharacterEntity::MaxHp() const {
    return static_cast<int>(GetTotalAttributes().hp);
}

void BaseCharacterEntity::Revive() {
    if (item)
        SetHp(static_cast<float>(MaxHp()));
}

void BaseCharacterEntity::Dead() {
    while (!buffs.empty())
        RemoveBuff(buffs.back());
}

// The order matters, since each step works on the result of the one before. An attack of 100 with
// the boost becomes 115, 10 percent of research makes it 126, and a rate of 0.5 then makes it 189.
// Without an item the result is a default set of attributes.
CalculationAttributes BaseCharacterEntity::GetTotalAttributes() const {
    if (!item)
        return {};

    CalculationAttributes total = item->Attributes() + item->EquipmentBonus();
    for (const auto& buff : buffs)
        total += buff->Attributes();
    if (isCharacter)
        AddBoosts(total);
    // Research counts for foes of the race as well.
    if (const auto race = std::ranges::find(isRace, true); race != isRace.end())
        AddResearch(total, static_cast<Race>(race - isRace.begin()));
    ApplyRates(total);
    return total;
}

void BaseCharacterEntity::Attack(BaseCharacterEntity* target, const Hit& hit) {
    if (target)
        target->ReceiveDamage(item->CharacterData()->elemental, GetTotalAttributes(), hit);
}

void BaseCharacterEntity::Attack(BaseCharacterEntity* target, const Template<BaseDamage>& damageTemplate,
                                 const Hit& hit) {
    if (!damageTemplate) {
        Attack(target, hit);
        return;
    }
    // The copy is moved to the missile anchor before it is switched on, and is told whom to hit
    // last.
    BaseDamage& damage = damageTemplate.Create(nullptr, false);
    damage.Self().SetPosition(damageContainer->Position());
    damage.Self().SetRotation(damageContainer->Rotation());
    damage.Self().SetActive(true);
    damage.Setup(this, target, hit);
}

bool BaseCharacterEntity::ReceiveDamage(const Elemental* attackerElemental,
                                        const CalculationAttributes& attackerAttributes, const Hit& hit) {
    const BaseGameplayRule& rule = GameInstance::GameplayRule();
    const CalculationAttributes attributes = GetTotalAttributes();

    // All four rolls are made, in this order, even for an attack that then misses.
    float damage =
        rule.GetDamage(attackerElemental, item->CharacterData()->elemental, attackerAttributes, attributes, hit);
    const bool isCritical = rule.IsCrit(attackerAttributes, attributes);
    if (isCritical)
        damage = rule.GetCritDamage(attackerAttributes, attributes, damage);
    const bool isBlocked = rule.IsBlock(attackerAttributes, attributes);
    // A blow can be both critical and blocked. The block then works on the critical damage, and
    // only the block text is shown.
    if (isBlocked)
        damage = rule.GetBlockDamage(attackerAttributes, attributes, damage);
    const bool isMissed = rule.IsHit(attackerAttributes, attributes);

    // The text and the loss of hit points use the same truncated amount, so 120.7 shows as 120 and
    // takes 120.
    const int amount = TruncateToInt(damage);
    if (const auto manager = Manager()) {
        if (isMissed)
            manager->SpawnMissText(*this);
        else if (isBlocked)
            manager->SpawnBlockText(amount, *this);
        else if (isCritical)
            manager->SpawnCriticalText(amount, *this);
        else
            manager->SpawnDamageText(amount, *this);
    }
    if (!isMissed)
        SetHp(hp - static_cast<float>(amount));
    return true;
}

void BaseCharacterEntity::ApplyBuff(BaseCharacterEntity& caster, int level, const BaseSkill* skill, int buffIndex) {
    if (!skill || buffIndex < 0 || buffIndex >= std::ssize(skill->GetBuffs()) || !IsAlive())
        return;

    const BaseSkillBuff& definition = *skill->GetBuffs()[buffIndex];
    // Only nerfs can be resisted. A resisted one returns before ClearBuffs, so it clears nothing
    // either.
    if (definition.type == BuffType::Nerf &&
        Platform::Current().random.Value() <= GetTotalAttributes().resistanceChance) {
        if (const auto manager = Manager())
            manager->SpawnResistText(*this);
        return;
    }
    ClearBuffs(definition.clearBuffs, definition.clearNerfs);

    // Making the buff gives its first tick, which may kill.
    const auto buff = NewBuff(level, *skill, buffIndex, caster, *this);
    // A buff with no duration left has done its work in its constructor, so its effects are ended
    // and it is not kept. The same goes for a buff whose first tick killed the receiver, as the
    // dead hold no buffs.
    if (buff->GetRemainsDuration() <= 0 || !IsAlive()) {
        buff->BuffRemove();
        return;
    }
    // A repeated buff replaces the earlier one instead of stacking, and the new one goes to the
    // end of the list as the youngest.
    if (const auto earlier = std::ranges::find(buffs, buff->Id(), &BaseCharacterBuff::Id); earlier != buffs.end())
        RemoveBuff(*earlier);
    buffs.push_back(buff);
    ++revision;
}

// Walks a copy of the list, because RemoveBuff erases from the original. The oldest go first, with
// a separate count for each kind: with counts of 1 and 0, a list of buff, nerf, buff loses just
// its first entry.
void BaseCharacterEntity::ClearBuffs(int buffCount, int nerfCount) {
    for (const auto held = buffs; const auto& buff : held)
        if (int& left = buff->Buff().type == BuffType::Buff ? buffCount : nerfCount; left-- > 0)
            RemoveBuff(buff);
}

bool BaseCharacterEntity::Holds(const std::shared_ptr<BaseCharacterBuff>& buff) const {
    return std::ranges::find(buffs, buff) != buffs.end();
}

// The pointer is taken by value on purpose. Callers pass an element of buffs itself, and a
// reference to it would not survive the erase.
void BaseCharacterEntity::RemoveBuff(std::shared_ptr<BaseCharacterBuff> buff) {
    buff->BuffRemove();
    std::erase(buffs, buff);
    ++revision;
}

}  // namespace quarn
