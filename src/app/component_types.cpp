/*
 * Runs the type registration of each layer in one fixed sequence, from the engine at the bottom up
 * to the features at the top.
 */
#include "app/component_types.h"

#include "battle/battle_types.h"
#include "core/core_types.h"
#include "engine/engine_types.h"
#include "features/feature_types.h"
#include "instance/instance_types.h"
#include "screens/screen_types.h"
#include "service/service_types.h"

namespace quarn {

void RegisterAllTypes() {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterServiceTypes();
    RegisterInstanceTypes();
    RegisterBattleTypes();
    RegisterScreenTypes();
    RegisterFeatureTypes();
}

}  // namespace quarn
