// The codes with which a service call can fail. Each is also the text key of its message.
#pragma once

namespace quarn {

// Each code's text is `ERROR_PREFIX` followed by the member's own name, so `UNKNOW` keeps its
// spelling in both. A changed text would no longer find its message.
struct GameServiceErrorCode {
    static constexpr const char* ERROR_PREFIX = "ERROR_";

    static constexpr const char* UNKNOW = "ERROR_UNKNOW";
    static constexpr const char* NETWORK = "ERROR_NETWORK";
    // Answered before the store is asked, when either of the two is empty.
    static constexpr const char* EMPTY_USERNAME_OR_PASSWORD = "ERROR_EMPTY_USERNAME_OR_PASSWORD";
    // Usernames are looked up within one type of login, so the same name may exist under another
    // type.
    static constexpr const char* EXISTED_USERNAME = "ERROR_EXISTED_USERNAME";
    static constexpr const char* EMPTY_PROFILE_NAME = "ERROR_EMPTY_PROFILE_NAME";
    static constexpr const char* EXISTED_PROFILE_NAME = "ERROR_EXISTED_PROFILE_NAME";
    // Covers an unknown username as well as a wrong password, so the caller cannot tell which of
    // them failed.
    static constexpr const char* INVALID_USERNAME_OR_PASSWORD = "ERROR_INVALID_USERNAME_OR_PASSWORD";
    static constexpr const char* INVALID_LOGIN_TOKEN = "ERROR_INVALID_LOGIN_TOKEN";
    // A duel answers this when the chosen opponent is not among the built-in players.
    static constexpr const char* INVALID_PLAYER_DATA = "ERROR_INVALID_PLAYER_DATA";
    static constexpr const char* INVALID_PLAYER_ITEM_DATA = "ERROR_INVALID_PLAYER_ITEM_DATA";
    static constexpr const char* INVALID_ITEM_DATA = "ERROR_INVALID_ITEM_DATA";
    static constexpr const char* INVALID_FORMATION_DATA = "ERROR_INVALID_FORMATION_DATA";
    static constexpr const char* INVALID_STAGE_DATA = "ERROR_INVALID_STAGE_DATA";
    static constexpr const char* INVALID_LOOT_BOX_DATA = "ERROR_INVALID_LOOT_BOX_DATA";
    static constexpr const char* INVALID_IAP_PACKAGE_DATA = "ERROR_INVALID_IAP_PACKAGE_DATA";
    static constexpr const char* INVALID_ACHIEVEMENT_DATA = "ERROR_INVALID_ACHIEVEMENT_DATA";
    static constexpr const char* INVALID_EQUIP_POSITION = "ERROR_INVALID_EQUIP_POSITION";
    // A duel cannot be finished unless the session belongs to an open arena battle of the player.
    static constexpr const char* INVALID_BATTLE_SESSION = "ERROR_INVALID_BATTLE_SESSION";
    static constexpr const char* NOT_ENOUGH_SOFT_CURRENCY = "ERROR_NOT_ENOUGH_SOFT_CURRENCY";
    static constexpr const char* NOT_ENOUGH_HARD_CURRENCY = "ERROR_NOT_ENOUGH_HARD_CURRENCY";
    static constexpr const char* NOT_ENOUGH_STAGE_STAMINA = "ERROR_NOT_ENOUGH_STAGE_STAMINA";
    static constexpr const char* NOT_ENOUGH_ARENA_STAMINA = "ERROR_NOT_ENOUGH_ARENA_STAMINA";
    static constexpr const char* NOT_ENOUGH_ITEMS = "ERROR_NOT_ENOUGH_ITEMS";
    // Also the answer when the player has no record of the achievement yet.
    static constexpr const char* ACHIEVEMENT_UNDONE = "ERROR_ACHIEVEMENT_UNDONE";
    static constexpr const char* ACHIEVEMENT_EARNED = "ERROR_ACHIEVEMENT_EARNED";
    static constexpr const char* CANNOT_EVOLVE = "ERROR_CANNOT_EVOLVE";
    static constexpr const char* NOT_AVAILABLE = "ERROR_NOT_AVAILABLE";
    static constexpr const char* NOT_MATCH_USERNAME = "ERROR_NOT_MATCH_USERNAME";
};

}  // namespace quarn
