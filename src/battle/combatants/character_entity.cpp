/*
 * Keeps a combatant's animator, capsule and stats display in step with its condition, walks it
 * about the field, and counts its buffs and skills down. OnCreate fetches the components that
 * later calls use unchecked, so it has to run first. A walk is a coroutine: StartMove sets the
 * target fields, MoveToRoutine waits on them frame by frame, and OnTouching cuts the wait short
 * when the wanted combatant is met. NewSkill and NewBuff settle the classes that SkillAt and
 * DecreaseBuffsTurn cast to without a check.
 */
#include "battle/combatants/character_entity.h"

#include <ranges>

#include "battle/combatants/character_buff.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/animation_data.h"
#include "battle/field/targeting_rigidbody.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/definitions/base_item.h"
#include "core/records/player_item.h"
#include "core/ui_library/ui_base.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace quarn {

void CharacterEntity::Describe(Schema<CharacterEntity>& schema) {
    schema.Base<BaseCharacterEntity>();
    schema.Field("forceHideCharacterStats", &CharacterEntity::forceHideCharacterStats);
    // An empty string stands for a whole entity. OnCreate dereferences the capsule and StartMove
    // the mover, so neither may be missing.
    schema.Check([](const CharacterEntity& entity) -> std::string {
        const bool isWhole = entity.Self().Get<CapsuleVolume>() && entity.Self().Get<TargetingRigidbody>();
        return isWhole ? "" : "a CharacterEntity needs a CapsuleVolume and a TargetingRigidbody on its object";
    });
}

void CharacterEntity::OnCreate() {
    BaseCharacterEntity::OnCreate();
    body = Self().Get<Body>();
    mover = Self().Get<TargetingRigidbody>();
    capsule = Self().Get<CapsuleVolume>();
    capsule->reportsContact = true;
    capsule->touching.Add(this, &CharacterEntity::OnTouching);
}

void CharacterEntity::OnFrame() {
    // A model that is only on show has no item, and so no hit points either.
    const bool isDead = Item() && !IsAlive();
    if (Animator* rig = CacheAnimator()) {
        rig->SetFlag(ANIM_KEY_IS_DEAD, isDead);
        // The dead keep their last speed value. A model without an item stands still even when
        // forcePlayMoving is set.
        if (!isDead)
            rig->SetNumber(ANIM_KEY_SPEED, !Item() ? 0 : forcePlayMoving ? 1 : glm::length(body->velocity));
    }

    // The fallen lie flat, so their upright capsules would only catch taps meant for those behind them.
    if (capsule->IsEnabled() == isDead)
        capsule->SetEnabled(!isDead);

    const bool showsStats = !isDead && !forceHideCharacterStats;
    // Show and Hide are called only on a change, not in every frame.
    if (!uiCharacterStats || uiCharacterStats->IsVisible() == showsStats)
        return;
    if (showsStats)
        uiCharacterStats->Show();
    else
        uiCharacterStats->Hide();
}

void CharacterEntity::OnDestroy() {
    if (uiCharacterStats)
        uiCharacterStats->Self().Destroy();
}

bool CharacterEntity::AcceptsTap() const {
    const auto manager = CastedManager();
    // It is the active character that judges this one as a target, by the action it has chosen.
    return manager && manager->IsAwaitingTarget() && manager->ActiveCharacter()->CanActOn(this);
}

std::string CharacterEntity::TapLabel() const {
    return Item() ? Item()->ItemData()->title : std::string();
}

void CharacterEntity::SetFormation(BaseGamePlayFormation* side, int slot, Object* slotObject) {
    // Without a slot object nothing changes: the base is not told of the new side either.
    if (!slotObject)
        return;
    BaseCharacterEntity::SetFormation(side, slot, slotObject);

    const auto heading = CastedFormation() ? CastedFormation()->TryGetHeadingToFoeRotation() : std::nullopt;
    if (!heading)
        return;
    // Turn first, because Forward follows the rotation. With a forward of (1, 0, 0) and a
    // spawnOffset of 5, the combatant starts at x - 5, behind its slot.
    Self().SetRotation(*heading);
    if (const auto manager = CastedManager())
        Self().SetPosition(Self().Position() - Self().Forward() * manager->spawnOffset);
}

bool CharacterEntity::ReceiveDamage(const Elemental* attackerElemental, const CalculationAttributes& attackerAttributes,
                                    const Hit& hit) {
    const bool received = BaseCharacterEntity::ReceiveDamage(attackerElemental, attackerAttributes, hit);
    if (received && CacheAnimator())
        CacheAnimator()->FireTrigger(ANIM_KEY_HURT);
    return received;
}

void CharacterEntity::Dead() {
    BaseCharacterEntity::Dead();
    // OnFrame only raises the IsDead flag, so an action cut off by death has to be cleared from
    // the animator here.
    ClearActionState();
}

std::shared_ptr<BaseCharacterSkill> CharacterEntity::NewSkill(int level, const BaseSkill& skill) {
    return std::make_shared<CharacterSkill>(level, skill);
}

std::shared_ptr<BaseCharacterBuff> CharacterEntity::NewBuff(int level, const BaseSkill& skill, int buffIndex,
                                                            BaseCharacterEntity& giver, BaseCharacterEntity& receiver) {
    return std::make_shared<CharacterBuff>(level, skill, buffIndex, giver, receiver);
}

Ref<GamePlayManager> CharacterEntity::CastedManager() {
    return GamePlayManager::Current();
}

GamePlayFormation* CharacterEntity::CastedFormation() const {
    // Null without a formation, and also for one of another class, so callers check the result.
    return dynamic_cast<GamePlayFormation*>(Formation().Get());
}

bool CharacterEntity::IsActiveCharacter() const {
    const auto manager = CastedManager();
    return manager && manager->ActiveCharacter() == this;
}

bool CharacterEntity::IsPlayerCharacter() const {
    return CastedFormation() && CastedFormation()->isPlayerFormation;
}

bool CharacterEntity::IsSameTeamWith(const CharacterEntity* target) const {
    return target && target->Formation() == Formation();
}

CharacterSkill& CharacterEntity::SkillAt(int index) const {
    // The cast holds only while NewSkill makes nothing but CharacterSkill or classes derived from
    // it.
    return static_cast<CharacterSkill&>(*Skills().at(index));
}

CharacterSkill* CharacterEntity::SelectedSkill() const {
    return action == ACTION_ATTACK ? nullptr : &SkillAt(action);
}

void CharacterEntity::DecreaseBuffsTurn() {
    // A tick of poison may kill, and the dead hold no buffs; the copy keeps the ticking one alive.
    for (const auto held = Buffs(); const auto& entry : held | std::views::reverse) {
        // An earlier tick in this loop may have cost the combatant this buff, which must then not
        // tick again.
        if (!Holds(entry))
            continue;
        auto& buff = static_cast<CharacterBuff&>(*entry);
        buff.IncreaseTurnsCount();
        // Checked after the count: a buff of 3 turns goes at its third one, when 3 - 3 leaves 0.
        if (buff.IsEnd())
            RemoveBuff(entry);
    }
}

void CharacterEntity::DecreaseSkillsTurn() {
    for (int index = 0; index < std::ssize(Skills()); ++index)
        SkillAt(index).IncreaseTurnsCount();
}

void CharacterEntity::PlayAnimation(const AnimationData* animation) {
    if (!animation || !CacheAnimator())
        return;
    // By state, the number alone selects the animation. By clip, the slot is filled before the
    // flag is raised, so that the action does not begin with the previous clip.
    if (animation->type == AnimationDataType::ChangeAnimationByState) {
        CacheAnimator()->SetNumber(ANIM_KEY_ACTION_STATE, GetAnimationActionState(animation));
        return;
    }
    ChangeActionClip(GetAnimationClip(animation));
    CacheAnimator()->SetFlag(ANIM_KEY_DO_ACTION, true);
}

void CharacterEntity::ClearActionState() {
    if (!CacheAnimator())
        return;
    // Both are reset, since nothing here records which of the two ways PlayAnimation took.
    CacheAnimator()->SetNumber(ANIM_KEY_ACTION_STATE, 0);
    CacheAnimator()->SetFlag(ANIM_KEY_DO_ACTION, false);
}

RoutineHandle CharacterEntity::MoveTo(Vec3 point, float speed) {
    return StartMove(point, speed, nullptr);
}

RoutineHandle CharacterEntity::MoveTo(CharacterEntity& character, float speed) {
    // The position is read once: if the character moves on, the walk does not follow it.
    return StartMove(character.Self().Position(), speed, &character);
}

RoutineHandle CharacterEntity::StartMove(Vec3 point, float speed, CharacterEntity* character) {
    // The old routine has to stop before the fields change, or its last step would clear the new
    // targetCharacter.
    movingRoutine.Stop();
    mover->StopMove();
    targetPosition = point;
    targetCharacter = character;
    // A true left over from the last walk would end this one at its first check.
    isReachedTargetCharacter = false;
    movingRoutine = Start(MoveToRoutine(speed));
    return movingRoutine;
}

Routine CharacterEntity::MoveToRoutine(float speed) {
    mover->StartMove(targetPosition, speed);
    // Ends when the mover stops by itself or OnTouching reports the wanted combatant.
    while (mover->IsMoving() && !isReachedTargetCharacter)
        co_await NextFrame();

    mover->StopMove();
    // Only a walk to a point snaps onto it and turns. After a walk to a character the snap would
    // put the two inside each other.
    if (!targetCharacter) {
        TurnToEnemyFormation();
        Self().SetPosition(targetPosition);
    }
    // From here on OnTouching ignores contacts until the next walk to a character.
    targetCharacter = nullptr;
}

void CharacterEntity::OnTouching(Volume& other) {
    // Brushing past others on the way, or during a walk to a point, must not stop it.
    if (!targetCharacter || &other.Self() != &targetCharacter->Self())
        return;
    isReachedTargetCharacter = true;
    // Under fast-forward more steps follow in this frame, and would carry it into its target.
    mover->StopMove();
}

void CharacterEntity::TurnToEnemyFormation() {
    // The stance turn is in degrees about the y axis and is added to the heading: 30 stands the
    // combatant 30 degrees aside of facing its foes. Without a heading the rotation stays.
    if (const auto heading = CastedFormation() ? CastedFormation()->TryGetHeadingToFoeRotation() : std::nullopt)
        Self().SetRotation(*heading * FromEulerDegrees({0, CastedFormation()->stanceTurn, 0}));
}

}  // namespace quarn
