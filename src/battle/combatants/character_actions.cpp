// How a combatant chooses an action and plays it out.
#include <algorithm>
#include <limits>

#include "battle/combatants/character_entity.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/animation_data.h"
#include "battle/definitions/skill.h"
#include "battle/field/damage.h"
#include "battle/field/game_effect.h"
#include "battle/game_play_manager.h"
#include "core/stats/saturating.h"
#include "core/stats/weighted_randomizer.h"
#include "engine/platform/platform.h"

namespace quarn {
namespace {

/// Held across the waits of a routine, in which any of them may go.
using Combatants = std::vector<Ref<CharacterEntity>>;

// Attack and each ready skill weigh the same, so a combatant with two ready skills picks each of
// the three actions equally often.
constexpr int actionWeight = 5;
// As a count it is larger than a side can be, so picking stops when the candidates run out.
// ApplyBuffsRoutine also compares against it to tell a whole side from a limited number.
constexpr int everyone = std::numeric_limits<int>::max();

/// Whom a scope reaches: the selected target, and so many picked by chance.
struct Reach {
    bool selected = false;
    int besideSelected = 0;  ///< On the selected target's side.
    int allies = 0;
    int foes = 0;
};

/// By `AttackScope`.
constexpr Reach attackReaches[] = {
    {.selected = true},
    {.selected = true, .foes = 1},
    {.selected = true, .foes = 2},
    {.selected = true, .foes = 3},
    {.foes = 1},
    {.foes = 2},
    {.foes = 3},
    {.foes = 4},
    {.foes = everyone},
};

/// By `BuffScope`.
constexpr Reach buffReaches[] = {
    {},
    {.selected = true},
    {.selected = true, .besideSelected = 1},
    {.selected = true, .besideSelected = 2},
    {.selected = true, .besideSelected = 3},
    {.allies = 1},
    {.allies = 2},
    {.allies = 3},
    {.allies = 4},
    {.allies = everyone},
    {.foes = 1},
    {.foes = 2},
    {.foes = 3},
    {.foes = 4},
    {.foes = everyone},
    {.allies = everyone, .foes = everyone},
};

/// Seeds the shared source from the clock, which settles the damage and resistance rolls that follow as well.
Random& ReseededRandom() {
    Platform& platform = Platform::Current();
    platform.random.Seed(platform.calendar.Local().millisecond);
    return platform.random;
}

// Turns plain pointers into references that can be tested later, since a combatant may be
// destroyed while a routine waits.
Combatants Held(const std::vector<CharacterEntity*>& combatants) {
    return {combatants.begin(), combatants.end()};
}

/// Picks no one twice, and no one who is gone, and deals with each before it picks the next.
template <class Deal>
void ForRandomPicks(Combatants candidates, int count, Deal deal) {
    // Gone means that the object no longer exists; hit points are not looked at here. The list is
    // taken by value, so the caller's own stays whole.
    std::erase_if(candidates, [](const Ref<CharacterEntity>& candidate) { return !candidate; });
    for (; count > 0 && !candidates.empty(); --count) {
        const auto picked = candidates.begin() + ReseededRandom().Range(0, static_cast<int>(candidates.size()));
        deal(**picked);
        candidates.erase(picked);
    }
}

// Gives null both for a null animation and for one of another kind, so callers must reckon with
// null.
const AttackAnimationData* AsTurnBased(const BaseAttackAnimationData* animation) {
    return dynamic_cast<const AttackAnimationData*>(animation);
}

// An animation of 1.2 seconds that hits at 0.5 leaves 0.7 to wait. A hit set later than the end
// gives 0, not a negative wait.
Wait RestOf(const AttackAnimationData* animation) {
    return Seconds(std::max(GetAnimationDuration(animation) - GetHitDuration(animation), 0.0f));
}

}  // namespace

void CharacterEntity::ResetStates() {
    actionTarget = nullptr;
    action = ACTION_ATTACK;
    isDoingAction = false;
}

// Returns whether the choice was accepted. Skills() is indexed by value, and ACTION_ATTACK stands
// apart from those indices. A skill that is still cooling down can be selected, because readiness
// is checked only in CanActOn.
bool CharacterEntity::SetAction(int value) {
    // A tap retargets the running action, and a target that suits another action would misdirect it.
    if ((isDoingAction && value != action) || (value != ACTION_ATTACK && (value < 0 || value >= std::ssize(Skills()))))
        return false;
    action = value;
    CastedManager()->ShowTargetScopesOrDoAction(*this);
    return true;
}

bool CharacterEntity::CanActOn(const CharacterEntity* target) const {
    const CharacterSkill* skill = SelectedSkill();
    if (!target || !target->IsAlive() || (skill && !skill->IsReady()))
        return false;

    // The plain attack has no skill, so it follows the rule for enemies.
    switch (skill ? skill->CastedSkill().usageScope : SkillUsageScope::Enemy) {
        case SkillUsageScope::Self:
            return target == this;
        case SkillUsageScope::Ally:
            return IsSameTeamWith(target);
        case SkillUsageScope::Enemy:
            return !IsSameTeamWith(target);
        case SkillUsageScope::All:
            break;
    }
    return true;
}

// While an action is running, this changes only its target: the inner DoAction returns at once,
// and the running routine reads actionTarget at its next step. The result is still true.
bool CharacterEntity::DoAction(CharacterEntity* target) {
    if (!CanActOn(target))
        return false;
    actionTarget = target;
    DoAction();
    return true;
}

// Picks an action first and then a target that fits its scope. The target stays empty for scope
// All, and also when the chosen side has no one to pick.
void CharacterEntity::RandomAction() {
    if (isDoingAction)
        return;

    WeightedRandomizer<int>::Weights actions{{ACTION_ATTACK, actionWeight}};
    for (int index = 0; index < std::ssize(Skills()); ++index)
        if (SkillAt(index).IsReady())
            actions.emplace_back(index, actionWeight);
    action = WeightedRandomizer<int>::From(std::move(actions)).TakeOne();

    const auto scope = SelectedSkill() ? SelectedSkill()->CastedSkill().usageScope : SkillUsageScope::Enemy;
    actionTarget = scope == SkillUsageScope::Self ? this : nullptr;
    if (scope == SkillUsageScope::Ally || scope == SkillUsageScope::Enemy)
        ForRandomPicks(
            Held(scope == SkillUsageScope::Ally ? CastedManager()->GetAllies(*this) : CastedManager()->GetFoes(*this)),
            1, [this](CharacterEntity& picked) { actionTarget = &picked; });
    DoAction();
}

void CharacterEntity::DoAction() {
    if (isDoingAction)
        return;
    // Set before the routine starts and cleared in ReturnAndEndAction, so a second call in between
    // cannot start another action.
    isDoingAction = true;

    if (CharacterSkill* skill = SelectedSkill()) {
        skill->OnUseSkill();
        Start(DoSkillActionRoutine(&skill->CastedSkill(), skill->Level()));
    } else {
        Start(DoAttackActionRoutine());
    }
}

void CharacterEntity::NotifyEndAction() {
    CastedManager()->NotifyEndAction(*this);
}

// Moves in unless the attack is ranged, strikes at the animation's hit time, and waits for the
// damage objects and then the rest of the animation before walking back. The target is read again
// at each step, so a change made on the way takes effect.
Routine CharacterEntity::DoAttackActionRoutine() {
    const auto& choices = AttackAnimations();
    const AttackAnimationData* animation = nullptr;
    if (!choices.empty())
        animation = AsTurnBased(choices[Platform::Current().random.Range(0, static_cast<int>(choices.size()))]);

    if (!GetIsRangeAttack(animation))
        co_await CloseInOnTarget();
    PlayAnimation(animation);
    co_await Seconds(GetHitDuration(animation));
    Attack(actionTarget.Get(), GetDamage(animation), Hit{});
    co_await WaitForDamages();
    co_await RestOf(animation);
    ClearActionState();
    co_await ReturnAndEndAction();
}

Routine CharacterEntity::DoSkillActionRoutine(const Skill* skill, int level) {
    const auto* cast = dynamic_cast<const SkillCastAnimationData*>(skill->castAnimation);
    if (GetCastAtMapCenter(cast))
        co_await MoveTo(CastedManager()->MapCenterPosition(), CastedManager()->doActionMoveSpeed);

    // Kept in a local so that the cast effects can be destroyed when the cast animation is over.
    auto castEffects = GetCastEffects(cast).InstantiatesTo(*this);
    PlayAnimation(cast);
    co_await Seconds(GetAnimationDuration(cast));
    ClearActionState();
    GameEffect::DestroyAll(castEffects);

    // Buffs go before the attacks, so those that were kept already count in the totals when the
    // blows are settled.
    co_await ApplyBuffsRoutine(skill, level);
    co_await SkillAttackRoutine(skill, level);
    co_await ReturnAndEndAction();
}

Routine CharacterEntity::ApplyBuffsRoutine(const Skill* skill, int level) {
    for (int index = 0; index < std::ssize(skill->buffs); ++index) {
        const SkillBuff& buff = skill->buffs[index];
        // Both sides are fetched again for each buff, because the first tick of an earlier one may
        // have killed someone.
        const Combatants allies = Held(CastedManager()->GetAllies(*this));
        const Combatants foes = Held(CastedManager()->GetFoes(*this));
        // One roll decides for the buff as a whole, not for each receiver.
        if (!buff.RandomToApply(level))
            continue;

        const auto give = [&](CharacterEntity& receiver) { receiver.ApplyBuff(*this, level, skill, index); };
        // A limited number is picked from the others. For a scope with the selected target and two
        // beside it, the target is served first and then left out here, so three different
        // combatants get the buff. For a whole side nobody is left out.
        const auto giveToSome = [&](Combatants side, int count) {
            if (count != everyone)
                std::erase(side, actionTarget);
            ForRandomPicks(std::move(side), count, give);
        };

        // A copy, because the count beside the selected target is written into allies or foes once
        // that target's side is known. Self has an empty row in the table and is served on its
        // own.
        Reach reach = buffReaches[static_cast<int>(buff.buffScope)];
        if (buff.buffScope == BuffScope::Self)
            give(*this);
        if (reach.selected && actionTarget) {
            give(*actionTarget);
            (IsSameTeamWith(actionTarget.Get()) ? reach.allies : reach.foes) = reach.besideSelected;
        }
        giveToSome(allies, reach.allies);
        giveToSome(foes, reach.foes);
    }
    co_await NextFrame();
}

Routine CharacterEntity::SkillAttackRoutine(const Skill* skill, int level) {
    bool hasClosedIn = false;
    for (const SkillAttack& attack : skill->attacks) {
        // Those alive at the wind-up, less any who are gone by the hit.
        const Combatants foes = Held(CastedManager()->GetFoes(*this));
        const AttackAnimationData* animation = AsTurnBased(attack.attackAnimation);
        // Closes in once, before the first attack that is not ranged. With a ranged attack
        // followed by two close ones, the move comes before the second attack and is not repeated
        // for the third, since a ranged attack leaves the flag alone.
        if (!GetIsRangeAttack(animation) && !std::exchange(hasClosedIn, true))
            co_await CloseInOnTarget();
        PlayAnimation(animation);
        co_await Seconds(GetHitDuration(animation));

        const SkillAttackDamage& damage = attack.attackDamage;
        const Hit hit{damage.GetPAtkDamageRate(level), damage.GetMAtkDamageRate(level), damage.hitCount,
                      TruncateToInt(damage.GetFixDamage(level))};
        const auto strike = [&](CharacterEntity& foe) { Attack(&foe, GetDamage(animation), hit); };
        const Reach reach = attackReaches[static_cast<int>(attack.attackScope)];
        if (reach.selected && actionTarget)
            strike(*actionTarget);
        // The selected target stays among the foes, so chance may strike it a second time.
        ForRandomPicks(foes, reach.foes, strike);

        co_await RestOf(animation);
        ClearActionState();
        co_await NextFrame();
    }
    // Waited for once, after the last attack, so an earlier attack's missiles may still be in
    // flight when the next animation starts.
    co_await WaitForDamages();
}

// Without a target, or with one that is gone, the combatant stays where it is.
Routine CharacterEntity::CloseInOnTarget() {
    if (actionTarget)
        co_await MoveTo(*actionTarget, CastedManager()->doActionMoveSpeed);
}

// Looks once a frame until each reference in damages has gone empty; with nothing in flight it
// returns without waiting.
Routine CharacterEntity::WaitForDamages() {
    while (std::ranges::any_of(damages, [](const Ref<Damage>& damage) { return static_cast<bool>(damage); }))
        co_await NextFrame();
}

Routine CharacterEntity::ReturnAndEndAction() {
    co_await MoveTo(Container()->Position(), CastedManager()->actionDoneMoveSpeed);
    // Cleared first: the next turn starts inside the report, and may be this combatant's again.
    isDoingAction = false;
    NotifyEndAction();
}

}  // namespace quarn
