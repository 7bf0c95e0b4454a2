/*
 * Logs out through the game service, whose callback then has the game instance clear its load
 * marks and open the login scene.
 */
#include "screens/account/player_management.h"

#include "engine/content/schema.h"
#include "instance/game_instance.h"

namespace quarn {

void PlayerManagement::Describe(Schema<PlayerManagement>& schema) {
    schema.Action("OnClickLogout", &PlayerManagement::OnClickLogout);
}

void PlayerManagement::OnClickLogout() {
    GameInstance::GameService().Logout([] { GameInstance::Singleton()->OnGameServiceLogout(); });
}

}  // namespace quarn
