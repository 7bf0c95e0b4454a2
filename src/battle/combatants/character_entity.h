// The combatant of the turn-based battle: it chooses or is given an action, plays it out and reports its end.
// character_entity.cpp has its state and its walking, character_actions.cpp its attacks and skills.
#pragma once

#include <string>
#include <vector>

#include "battle/combatants/base_character_entity.h"
#include "engine/physics/tappable.h"

namespace quarn {

class AnimationData;
class AttackAnimationData;
class Body;
class CapsuleVolume;
class CharacterSkill;
class Damage;
class GamePlayFormation;
class GamePlayManager;
class Skill;
class TargetingRigidbody;
class UIBase;
class Volume;

class CharacterEntity : public BaseCharacterEntity, public Tappable {
public:
    static constexpr const char* ANIM_KEY_IS_DEAD = "IsDead";
    static constexpr const char* ANIM_KEY_SPEED = "Speed";
    static constexpr const char* ANIM_KEY_ACTION_STATE = "ActionState";
    static constexpr const char* ANIM_KEY_DO_ACTION = "DoAction";
    static constexpr const char* ANIM_KEY_HURT = "Hurt";
    /// Every other action is an index into `Skills`.
    static constexpr int ACTION_ATTACK = -100;

    bool forceHideCharacterStats = false;
    /// Runs on the spot.
    bool forcePlayMoving = false;
    /// Marked as a target of the action that the player is choosing.
    bool selectable = false;
    /// The turn order's counter; the highest acts.
    int currentTimeCount = 0;
    /// Goes when the combatant does.
    Ref<UIBase> uiCharacterStats;
    /// Its hits that are still on their way.
    std::vector<Ref<Damage>> damages;

    static void Describe(Schema<CharacterEntity>& schema);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool AcceptsTap() const override;
    std::string TapLabel() const override;

    void SetFormation(BaseGamePlayFormation* side, int slot, Object* slotObject) override;
    bool ReceiveDamage(const Elemental* attackerElemental, const CalculationAttributes& attackerAttributes,
                       const Hit& hit) override;

    /// Empty outside the battle scene.
    static Ref<GamePlayManager> CastedManager();
    GamePlayFormation* CastedFormation() const;
    bool IsActiveCharacter() const;
    bool IsPlayerCharacter() const;
    bool IsSameTeamWith(const CharacterEntity* target) const;

    // At the start of each of its turns.
    void DecreaseBuffsTurn();
    void DecreaseSkillsTurn();
    void ResetStates();

    /// Ends the animation of an action.
    void ClearActionState();

    int Action() const { return action; }
    const Ref<CharacterEntity>& ActionTarget() const { return actionTarget; }
    /// Null while the action is the attack.
    CharacterSkill* SelectedSkill() const;
    CharacterSkill& SkillAt(int index) const;
    bool IsDoingAction() const { return isDoingAction; }

    /// Chooses the action and has its targets marked. A skill that is cooling down can be chosen, but not used.
    /// While an action runs only that same action is taken.
    bool SetAction(int value);
    bool CanActOn(const CharacterEntity* target) const;
    /// Starts the chosen action. During a plain attack it only changes whom the blow is for.
    bool DoAction(CharacterEntity* target);
    /// Chooses an action and a target by chance, and starts. An action that is running is left alone.
    void RandomAction();
    void NotifyEndAction();

    /// Ends exactly on the point, facing the foes.
    RoutineHandle MoveTo(Vec3 point, float speed);
    /// Ends where the two touch.
    RoutineHandle MoveTo(CharacterEntity& character, float speed);
    bool IsMovingToTarget() const { return movingRoutine.IsRunning(); }
    void TurnToEnemyFormation();

protected:
    void Dead() override;
    std::shared_ptr<BaseCharacterSkill> NewSkill(int level, const BaseSkill& skill) override;
    std::shared_ptr<BaseCharacterBuff> NewBuff(int level, const BaseSkill& skill, int buffIndex,
                                               BaseCharacterEntity& giver, BaseCharacterEntity& receiver) override;

private:
    RoutineHandle StartMove(Vec3 point, float speed, CharacterEntity* character);
    Routine MoveToRoutine(float speed);
    void OnTouching(Volume& other);
    void PlayAnimation(const AnimationData* animation);

    void DoAction();
    Routine DoAttackActionRoutine();
    Routine DoSkillActionRoutine(const Skill* skill, int level);
    Routine ApplyBuffsRoutine(const Skill* skill, int level);
    Routine SkillAttackRoutine(const Skill* skill, int level);
    Routine CloseInOnTarget();
    Routine WaitForDamages();
    Routine ReturnAndEndAction();

    Ref<Body> body;
    Ref<CapsuleVolume> capsule;
    Ref<TargetingRigidbody> mover;
    RoutineHandle movingRoutine;
    Vec3 targetPosition{0};
    Ref<CharacterEntity> targetCharacter;
    bool isReachedTargetCharacter = false;

    int action = ACTION_ATTACK;
    Ref<CharacterEntity> actionTarget;
    bool isDoingAction = false;
};

}  // namespace quarn
