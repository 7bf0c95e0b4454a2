// A combatant: the component on a character's model that has hit points, buffs and skills, and gives and takes blows.
// The item screens stand the same models under their cards.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/combatants/base_character_skill.h"
#include "battle/combatants/hit.h"
#include "core/settings/game_manager.h"
#include "core/stats/calculation_attributes.h"
#include "engine/scene/template.h"

namespace quarn {

class Clip;
class Animator;
class StateChart;
class BaseAttackAnimationData;
class BaseCharacterBuff;
class BaseDamage;
class BaseGamePlayFormation;
class BaseGamePlayManager;
class Elemental;
struct PlayerItem;

class BaseCharacterEntity : public Component {
public:
    /// The animator state whose clip an action replaces.
    static constexpr const char* ANIM_ACTION_STATE = "_Action";

    /// The player's attack and defence boosts count for it.
    bool isCharacter = false;
    /// By `Race`; content writes `isHuman`, `isAngel` and so on. The first that is set chooses the research bonus.
    std::array<bool, raceCount> isRace{};
    const StateChart* animatorController = nullptr;
    // Each of these is the combatant's own object unless it is set.
    Ref<Object> uiContainer;
    Ref<Object> bodyEffectContainer;
    Ref<Object> floorEffectContainer;
    /// Where missiles start.
    Ref<Object> damageContainer;

    static void Describe(Schema<BaseCharacterEntity>& schema);

    /// Empty outside the battle scene.
    static Ref<BaseGamePlayManager> Manager();

    void OnCreate() override;

    const std::shared_ptr<PlayerItem>& Item() const { return item; }
    /// A new character brings its skills, at level 1, and full hit points. Anything else is ignored.
    void SetItem(std::shared_ptr<PlayerItem> value);
    /// Needs an item.
    const std::vector<const BaseAttackAnimationData*>& AttackAnimations() const;

    /// The slot under which it stands.
    const Ref<Object>& Container() const { return container; }
    void SetContainer(Object& value);
    const Ref<BaseGamePlayFormation>& Formation() const { return formation; }
    int Position() const { return position; }
    virtual void SetFormation(BaseGamePlayFormation* side, int slot, Object* slotObject);

    /// A killing blow leaves it below 0.
    float Hp() const { return hp; }
    void SetHp(float value);
    int MaxHp() const;
    bool IsAlive() const { return hp > 0; }
    /// No buff stuns, whatever its definition says.
    bool IsStun() const { return false; }
    void Revive();

    /// Level, equipment, buffs, boosts and research, with the rates worked into the flat stats.
    CalculationAttributes GetTotalAttributes() const;

    /// The oldest first.
    const std::vector<std::shared_ptr<BaseCharacterBuff>>& Buffs() const { return buffs; }
    const std::vector<std::shared_ptr<BaseCharacterSkill>>& Skills() const { return skills; }
    /// Moves on whenever the item, the hit points or the set of buffs changes.
    int Revision() const { return revision; }

    virtual void Attack(BaseCharacterEntity* target, const Hit& hit);
    /// With a template, a copy of it carries the hit, and the attacker's stats are those at its arrival.
    virtual void Attack(BaseCharacterEntity* target, const Template<BaseDamage>& damageTemplate, const Hit& hit);
    virtual bool ReceiveDamage(const Elemental* attackerElemental, const CalculationAttributes& attackerAttributes,
                               const Hit& hit);
    virtual void ApplyBuff(BaseCharacterEntity& caster, int level, const BaseSkill* skill, int buffIndex);

    /// Null for a model that has none.
    Animator* CacheAnimator() const;
    void ChangeActionClip(const Clip* clip);

protected:
    virtual void Dead();
    virtual std::shared_ptr<BaseCharacterSkill> NewSkill(int level, const BaseSkill& skill) = 0;
    virtual std::shared_ptr<BaseCharacterBuff> NewBuff(int level, const BaseSkill& skill, int buffIndex,
                                                       BaseCharacterEntity& giver, BaseCharacterEntity& receiver) = 0;

    bool Holds(const std::shared_ptr<BaseCharacterBuff>& buff) const;
    void RemoveBuff(std::shared_ptr<BaseCharacterBuff> buff);

private:
    void ClearBuffs(int buffCount, int nerfCount);

    std::shared_ptr<PlayerItem> item;
    std::vector<std::shared_ptr<BaseCharacterBuff>> buffs;
    std::vector<std::shared_ptr<BaseCharacterSkill>> skills;
    Ref<BaseGamePlayFormation> formation;
    Ref<Object> container;
    Ref<Animator> animator;
    int position = 0;
    int revision = 0;
    float hp = 0;
};

}  // namespace quarn
