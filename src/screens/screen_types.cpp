#include "screens/screen_types.h"

#include "engine/content/type_registry.h"
#include "screens/account/login_scene_manager.h"
#include "screens/account/player_management.h"
#include "screens/account/ui_arena_rank.h"
#include "screens/account/ui_authentication.h"

namespace quarn {

void RegisterScreenTypes() {
    Register<LoginSceneManager>();
    Register<UIAuthentication>();
    Register<PlayerManagement>();
    Register<UIArenaRank>();
}

}  // namespace quarn
