/*
 * Holds what the back-ends share: the clock offset, the remembered login and the logout. A frame
 * timer asks the back-end for its time and keeps the difference from the device's clock. The login
 * is stored in the preferences, while the session's records live in static caches; Logout empties
 * both.
 */
#include "service/base_game_service.h"

#include "core/records/records.h"
#include "core/stats/seconds_between.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

constexpr const char* playerIdKey = "PLAYER_ID";
constexpr const char* loginTokenKey = "LOGIN_TOKEN";
constexpr float secondsBetweenTimePolls = 5;

}  // namespace

void BaseGameService::Describe(Schema<BaseGameService>& schema) {
    schema.Field("onServiceStart", &BaseGameService::onServiceStart);
    schema.Field("onServiceFinish", &BaseGameService::onServiceFinish);
}

void BaseGameService::OnFrame() {
    updateTimeCounter -= Time().realDelta;
    if (updateTimeCounter <= 0) {
        // The counter restarts at the full interval and drops any overshoot, so a poll comes every
        // five seconds plus up to a frame.
        updateTimeCounter = secondsBetweenTimePolls;
        GetServiceTime();
    }
}

std::int64_t BaseGameService::Timestamp() const {
    return Platform::Current().calendar.UtcSeconds();
}

void BaseGameService::GetServiceTime() {
    DoGetServiceTime([this](const ServiceTimeResult& result) {
        // A failed poll keeps the last offset. With the device at 1000 and the service at 1030,
        // the offset becomes 30.
        if (result.Success())
            serviceTimeOffset = SecondsBetween(Timestamp(), result.serviceTime);
    });
}

void BaseGameService::SetPrefsLogin(const std::string& playerId, const std::string& loginToken) {
    // Another player starts with the battle's switches off.
    if (GetPrefsPlayerId() != playerId) {
        Prefs().Remove("G_IS_AUTO_PLAY");
        Prefs().Remove("G_IS_SPEED_MULTIPLY");
    }
    Prefs().WriteText(playerIdKey, playerId);
    Prefs().WriteText(loginTokenKey, loginToken);
    Prefs().Save();
}

std::string BaseGameService::GetPrefsPlayerId() const {
    return Prefs().ReadText(playerIdKey);
}

std::string BaseGameService::GetPrefsLoginToken() const {
    return Prefs().ReadText(loginTokenKey);
}

void BaseGameService::Logout(const std::function<void()>& onLogout) {
    ++logoutCount;
    Player::SetCurrentPlayer(nullptr);
    Player::ClearData();
    PlayerAuth::ClearData();
    PlayerCurrency::ClearData();
    PlayerFormation::ClearData();
    PlayerItem::ClearData();
    PlayerStamina::ClearData();
    PlayerUnlockItem::ClearData();
    // Storing an empty id also counts as a change of player, so logging out a remembered player
    // resets the battle switches.
    SetPrefsLogin("", "");
    if (onLogout)
        onLogout();
}

// Reads the current player and not the preferences, so the credentials are empty as soon as Logout
// has cleared that player.
BaseGameService::Credentials BaseGameService::CurrentCredentials() {
    const auto player = Player::CurrentPlayer();
    return player ? Credentials{player->id, player->loginToken} : Credentials{};
}

}  // namespace quarn
