// Registering, logging in, the profile name, and what a new player starts with.
#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"
#include "engine/platform/platform.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"
#include "service/local/password.h"
#include "service/local/stamina_pools.h"

namespace quarn {
namespace {

// The first match in the order of the database wins. Without a formation of that type the id is
// empty, and `SetNewPlayerData` then places no characters for it.
std::string FirstFormation(EFormationType type) {
    for (const Formation& formation : Database().formations)
        if (formation.formationType == type)
            return formation.id;
    return {};
}

template <class... Records>
void DeleteAllOf(RecordStore& store, const std::string& playerId) {
    (store.Delete<Records>({{"playerId", playerId}}), ...);
}

}  // namespace

void LocalGameService::DoRegister(const std::string& username, const std::string& password,
                                  OnFinish<PlayerResult> onFinish) {
    Answer(onFinish, [&] { return RegisterAs(AUTH_NORMAL, username, password); });
}

void LocalGameService::DoLogin(const std::string& username, const std::string& password,
                               OnFinish<PlayerResult> onFinish) {
    Answer(onFinish, [&] { return LoginAs(AUTH_NORMAL, username, password); });
}

void LocalGameService::DoRegisterOrLogin(const std::string& username, const std::string& password,
                                         OnFinish<PlayerResult> onFinish) {
    Answer(onFinish, [&] { return RegisterOrLoginAs(AUTH_NORMAL, username, password); });
}

void LocalGameService::DoGuestLogin(const std::string& deviceId, OnFinish<PlayerResult> onFinish) {
    // The device id serves as both username and password, so the first call registers the guest
    // and later ones log the same player in. The separate type keeps guests apart from normal
    // accounts.
    Answer(onFinish, [&] { return RegisterOrLoginAs(AUTH_GUEST, deviceId, deviceId); });
}

void LocalGameService::DoValidateLoginToken(const Credentials& login, bool refreshToken,
                                            OnFinish<PlayerResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        // A new token overwrites the stored one. Without a refresh the player keeps the token they
        // have.
        if (refreshToken)
            UpdatePlayerLoginToken(player);
        return Welcome(player);
    });
}

void LocalGameService::DoSetProfileName(const Credentials& login, const std::string& profileName,
                                        OnFinish<PlayerResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        if (profileName.empty())
            return Failure<PlayerResult>(GameServiceErrorCode::EMPTY_PROFILE_NAME);
        // The store decides which names are alike. In the document store "Ann" is taken once "ann"
        // exists.
        if (store->FindOne<Player>({{"profileName", profileName}}))
            return Failure<PlayerResult>(GameServiceErrorCode::EXISTED_PROFILE_NAME);

        player.profileName = profileName;
        store->Update(player);
        return PlayerResult{.player = player.Clone()};
    });
}

std::shared_ptr<PlayerAuth> LocalGameService::FindCredential(const char* type, const std::string& username) {
    return store->FindOne<PlayerAuth>({{"type", type}, {"username", username}});
}

bool LocalGameService::IsPlayerWithUsernameFound(const char* type, const std::string& username) {
    return FindCredential(type, username) != nullptr;
}

// The username is tested before anything is written, so a refused registration leaves no records
// behind.
PlayerResult LocalGameService::RegisterAs(const char* type, const std::string& username, const std::string& password) {
    if (username.empty() || password.empty())
        return Failure<PlayerResult>(GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD);
    if (IsPlayerWithUsernameFound(type, username))
        return Failure<PlayerResult>(GameServiceErrorCode::EXISTED_USERNAME);
    return {.player = InsertNewPlayer(type, username, password)};
}

PlayerResult LocalGameService::LoginAs(const char* type, const std::string& username, const std::string& password) {
    if (username.empty() || password.empty())
        return Failure<PlayerResult>(GameServiceErrorCode::EMPTY_USERNAME_OR_PASSWORD);
    const auto player = TryGetPlayer(type, username, password);
    if (!player)
        return Failure<PlayerResult>(GameServiceErrorCode::INVALID_USERNAME_OR_PASSWORD);
    // Has to come before `Welcome`, whose copy of the player must carry the new token.
    UpdatePlayerLoginToken(*player);
    return Welcome(*player);
}

PlayerResult LocalGameService::RegisterOrLoginAs(const char* type, const std::string& username,
                                                 const std::string& password) {
    // A known username always goes to the login, so a wrong password there is an error and never
    // creates a second account.
    return IsPlayerWithUsernameFound(type, username) ? LoginAs(type, username, password)
                                                     : RegisterAs(type, username, password);
}

std::shared_ptr<Player> LocalGameService::TryGetPlayer(const char* type, const std::string& username,
                                                       const std::string& password) {
    const auto credential = FindCredential(type, username);
    if (!credential)
        return nullptr;

    // A credential may hold a hash or a plain password. A plain one is replaced by its hash at the
    // first login that succeeds, so the next login takes the branch for hashes.
    if (IsPasswordHash(credential->password)) {
        if (!MatchesPasswordHash(credential->password, password))
            return nullptr;
    } else {
        if (!store->SameText(credential->password, password))
            return nullptr;
        credential->password = HashPassword(password);
        store->Update(*credential);
    }
    // Null when the credential points to a player who is not in the store, which `LoginAs` answers
    // like a wrong password.
    return store->FindById<Player>(credential->playerId);
}

void LocalGameService::UpdatePlayerLoginToken(Player& player) {
    player.loginToken = Platform::NewGuid();
    store->Update(player);
}

// Brings the stamina up to date before answering. The caller gets a copy, so changing the result
// does not touch the record in hand.
PlayerResult LocalGameService::Welcome(const Player& player) {
    StaminaPools(*store, player, Timestamp()).UpdatePlayerStamina();
    return {.player = player.Clone()};
}

std::shared_ptr<Player> LocalGameService::InsertNewPlayer(const char* type, const std::string& username,
                                                          const std::string& password) {
    const auto player = std::make_shared<Player>();
    // The id has to exist first, because the credential, the balances and the items written below
    // all refer to it.
    player->id = Platform::NewRecordGuid();
    store->Insert(
        PlayerAuth{.playerId = player->id, .type = type, .username = username, .password = HashPassword(password)});
    SetNewPlayerData(*player);
    StaminaPools(*store, *player, Timestamp()).UpdatePlayerStamina();
    // Comes last, so that the row is inserted with the token and the formations that
    // `SetNewPlayerData` has chosen.
    store->Insert(*player);
    return player;
}

// Gives the player the state of a fresh start: token, experience, balances, items and formations.
// The formations are chosen first because the loop at the end fills them.
void LocalGameService::SetNewPlayerData(Player& player) {
    const GameDatabase& database = Database();
    player.loginToken = Platform::NewGuid();
    player.exp = 0;
    player.selectedFormation = FirstFormation(EFormationType::Stage);
    player.selectedArenaFormation = FirstFormation(EFormationType::Arena);

    Inventory inventory(*store, player.id);
    for (const Currency* currency : {&database.softCurrency, &database.hardCurrency}) {
        const auto balance = inventory.GetCurrency(currency->id);
        // What was purchased is kept on top of the starting amount: 100 to start with and 30
        // purchased make 130. The sum saturates instead of overflowing.
        balance->amount = SaturatingAdd(currency->startAmount, balance->purchasedAmount);
        store->Update(*balance);
    }
    // Must run before the gifts below, since it would delete the items and formations they create.
    DeleteAllOf<PlayerClearStage, PlayerFormation, PlayerItem, PlayerStamina, PlayerUnlockItem>(*store, player.id);

    InventoryChanges given;
    for (const ItemAmount& goods : database.startItems)
        inventory.Give(goods, given);
    // The index in the list is also the place in the formation, so the third starting character
    // stands at position 2 of both the stage and the arena formation. An empty formation id is
    // skipped, but the character is still given.
    for (int position = 0; position < std::ssize(database.startCharacters); ++position)
        for (const auto& character : inventory.Give({database.startCharacters[position], 1}, given))
            for (const std::string& formation : {player.selectedFormation, player.selectedArenaFormation})
                if (!formation.empty())
                    HelperSetFormation(player.id, character->id, formation, position);
    store->Update(player);
}

}  // namespace quarn
