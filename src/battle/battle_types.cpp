/*
 * Enters the battle layer's definitions, components and widget views in the engine's type
 * registry, so that one call makes them known to content. Definitions and components go through
 * Register, the views through Described.
 */
#include "battle/battle_types.h"

#include "battle/battle_views.h"
#include "battle/combatants/character_entity.h"
#include "battle/definitions/animation_data.h"
#include "battle/definitions/base_gameplay_rule.h"
#include "battle/definitions/environment_data.h"
#include "battle/definitions/skill.h"
#include "battle/field/damage.h"
#include "battle/field/environment_manager.h"
#include "battle/field/environment_object.h"
#include "battle/field/game_effect.h"
#include "battle/field/targeting_rigidbody.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "engine/content/type_registry.h"

namespace quarn {

void RegisterBattleTypes() {
    Register<AttackAnimationData>();
    Register<BaseGameplayRule>();
    Register<EnvironmentData>();
    Register<Skill>();
    Register<SkillCastAnimationData>();

    Register<BaseGamePlayFormation>();
    Register<CharacterEntity>();
    Register<Damage>();
    Register<EnvironmentManager>();
    Register<EnvironmentObject>();
    Register<GameEffect>();
    Register<GamePlayFormation>();
    Register<GamePlayManager>();
    Register<TargetingRigidbody>();

    // CombatTextView and PlayerCardView have pure virtual functions, so neither can be created as
    // it stands. The screens layer supplies the classes that can.
    Described<CharacterStatsView>();
    Described<CombatTextView>();
    Described<PlayerCardView>();
}

}  // namespace quarn
