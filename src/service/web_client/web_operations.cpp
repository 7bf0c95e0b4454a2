// Each operation's request: its method, path, token and body.
#include "core/records/player.h"
#include "service/web_client/web_service_client.h"

namespace quarn {
namespace {

constexpr const char* noToken = "";

// Like the other checks here, this runs in ResultOf on an answer that decoded as a success, and
// false turns that answer into a failure. The id is tested as well as the record, since a player
// may be present with an empty id.
bool HasPlayer(const PlayerResult& result) {
    return result.player && !result.player->id.empty();
}

// Later operations send this token to show who is asking, so a login without it is of no use to
// the caller. HasPlayer has to come first, because the player is dereferenced after it.
bool HasLogin(const PlayerResult& result) {
    return HasPlayer(result) && !result.player->loginToken.empty();
}

// A template because the stage and duel results are separate types that each hold a session. The
// finishing request has to name that session, so a battle started without one could not be
// reported.
template <class Result>
bool HasSession(const Result& result) {
    return !result.session.empty();
}

// Zero or less counts as no time: a successful answer with serviceTime 0 reaches the caller as a
// failure.
bool HasTime(const ServiceTimeResult& result) {
    return result.serviceTime > 0;
}

// The one body for both kinds of battle. The enum goes as its number because a RequestBody value
// can be an int but not an enum, so renumbering EBattleResult changes what the service is told.
RequestBody BattleReport(const std::string& session, EBattleResult battleResult, int deadCharacters) {
    return {{"session", session}, {"battleResult", static_cast<int>(battleResult)}, {"deadCharacters", deadCharacters}};
}

}  // namespace

// Takes no Credentials, so it can be called before there is a login.
void WebServiceClient::DoGetServiceTime(OnFinish<ServiceTimeResult> onFinish) {
    GetAsDecodedJSON("/service-time", noToken, onFinish, HasTime);
}

// There is no completeness check, so a successful answer counts even if it brings no player
// record. Whoever needs the player and the token has to log in afterwards, as DoRegisterOrLogin
// does.
void WebServiceClient::DoRegister(const std::string& username, const std::string& password,
                                  OnFinish<PlayerResult> onFinish) {
    PostAsDecodedJSON("/register", noToken, {{"username", username}, {"password", password}}, onFinish);
}

// Sends the same body as DoRegister, but a success must bring a player with an id and a login
// token.
void WebServiceClient::DoLogin(const std::string& username, const std::string& password,
                               OnFinish<PlayerResult> onFinish) {
    PostAsDecodedJSON("/login", noToken, {{"username", username}, {"password", password}}, onFinish, HasLogin);
}

// Up to two requests, one after the other. The caller hears once: from the login if the
// registration worked, otherwise from the registration itself.
void WebServiceClient::DoRegisterOrLogin(const std::string& username, const std::string& password,
                                         OnFinish<PlayerResult> onFinish) {
    // The name, password and callback are captured by value, because this runs in a later frame,
    // when the arguments given here may be gone.
    DoRegister(username, password, [this, username, password, onFinish](const PlayerResult& registered) {
        // A registration that failed is handed on with its own error, and no login is tried after
        // it.
        if (registered.Success())
            DoLogin(username, password, onFinish);
        else
            onFinish(registered);
    });
}

// The key deviceId is also listed among the secret keys in secret_masking.cpp. Renaming it here
// without changing it there would put the id into the log.
void WebServiceClient::DoGuestLogin(const std::string& deviceId, OnFinish<PlayerResult> onFinish) {
    PostAsDecodedJSON("/guest-login", noToken, {{"deviceId", deviceId}}, onFinish, HasLogin);
}

// The token to be checked travels as the request's own token, and the body holds just the flag.
// HasLogin wants a token in the answer whatever the flag is, so a success that leaves it out is
// reported as a failure.
void WebServiceClient::DoValidateLoginToken(const Credentials& login, bool refreshToken,
                                            OnFinish<PlayerResult> onFinish) {
    PostAsDecodedJSON("/validate-login-token", login.loginToken, {{"refreshToken", refreshToken}}, onFinish, HasLogin);
}

// The caller gets the player record back with a success; an answer that merely says it worked is
// turned into a failure.
void WebServiceClient::DoSetProfileName(const Credentials& login, const std::string& profileName,
                                        OnFinish<PlayerResult> onFinish) {
    PostAsDecodedJSON("/set-profile-name", login.loginToken, {{"profileName", profileName}}, onFinish, HasPlayer);
}

// The materials are written as an object from item id to count. With no completeness check, a
// success that lacks some of the item lists is still a success, and those fields stay as they were
// made.
void WebServiceClient::DoLevelUpItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                                     OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/levelup-item", login.loginToken, {{"itemId", itemId}, {"materials", materials}}, onFinish);
}

// The body has the same keys as that of DoLevelUpItem, so the path alone tells the service which
// of the two is meant.
void WebServiceClient::DoEvolveItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                                    OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/evolve-item", login.loginToken, {{"itemId", itemId}, {"materials", materials}}, onFinish);
}

// Selling three of an item with the id a sends {"items":{"a":3}}.
void WebServiceClient::DoSellItems(const Credentials& login, const ItemCounts& items, OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/sell-items", login.loginToken, {{"items", items}}, onFinish);
}

// equipPosition is text, unlike the position in DoSetFormation, which is a number.
void WebServiceClient::DoEquipItem(const Credentials& login, const std::string& characterId,
                                   const std::string& equipmentId, const std::string& equipPosition,
                                   OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/equip-item", login.loginToken,
                      {{"characterId", characterId}, {"equipmentId", equipmentId}, {"equipPosition", equipPosition}},
                      onFinish);
}

// The equipment's id is enough; neither the character nor the position is sent.
void WebServiceClient::DoUnEquipItem(const Credentials& login, const std::string& equipmentId,
                                     OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/unequip-item", login.loginToken, {{"equipmentId", equipmentId}}, onFinish);
}

// formationType goes as its number, so the values of EFormationType are part of the protocol and
// cannot be reordered on this side alone. A success has to bring the player record.
void WebServiceClient::DoSelectFormation(const Credentials& login, const std::string& formationName,
                                         EFormationType formationType, OnFinish<PlayerResult> onFinish) {
    PostAsDecodedJSON("/select-formation", login.loginToken,
                      {{"formationName", formationName}, {"formationType", static_cast<int>(formationType)}}, onFinish,
                      HasPlayer);
}

// Answers with a list of formations, where DoSelectFormation answers with the player.
void WebServiceClient::DoSetFormation(const Credentials& login, const std::string& characterId,
                                      const std::string& formationName, int position,
                                      OnFinish<FormationListResult> onFinish) {
    PostAsDecodedJSON("/set-formation", login.loginToken,
                      {{"characterId", characterId}, {"formationName", formationName}, {"position", position}},
                      onFinish);
}

// The type has to be named in HasSession<StartStageResult>: the check is passed as a function
// pointer whose type depends on that same result.
void WebServiceClient::DoStartStage(const Credentials& login, const std::string& stageDataId,
                                    OnFinish<StartStageResult> onFinish) {
    PostAsDecodedJSON("/start-stage", login.loginToken, {{"stageDataId", stageDataId}}, onFinish,
                      HasSession<StartStageResult>);
}

void WebServiceClient::DoFinishStage(const Credentials& login, const std::string& session, EBattleResult battleResult,
                                     int deadCharacters, OnFinish<FinishStageResult> onFinish) {
    PostAsDecodedJSON("/finish-stage", login.loginToken, BattleReport(session, battleResult, deadCharacters), onFinish);
}

// The empty braces make an empty RequestBody, whose text is {}. The request therefore still has
// data and goes out as a POST, not a GET. With nothing in the body, the token alone tells whose
// characters are meant.
void WebServiceClient::DoReviveCharacters(const Credentials& login, OnFinish<CurrencyResult> onFinish) {
    PostAsDecodedJSON("/revive-characters", login.loginToken, {}, onFinish);
}

// Works as DoStartStage does, with the opponent's id in place of the stage's, and is held to the
// same rule about the session.
void WebServiceClient::DoStartDuel(const Credentials& login, const std::string& targetPlayerId,
                                   OnFinish<StartDuelResult> onFinish) {
    PostAsDecodedJSON("/start-duel", login.loginToken, {{"targetPlayerId", targetPlayerId}}, onFinish,
                      HasSession<StartDuelResult>);
}

// Differs from DoFinishStage in the path and in the result type, which decides what fields the
// answer can fill.
void WebServiceClient::DoFinishDuel(const Credentials& login, const std::string& session, EBattleResult battleResult,
                                    int deadCharacters, OnFinish<FinishDuelResult> onFinish) {
    PostAsDecodedJSON("/finish-duel", login.loginToken, BattleReport(session, battleResult, deadCharacters), onFinish);
}

// Sends no request and reports a default result at once. onFinish therefore runs before this call
// returns, so a caller must be ready for it by then.
void WebServiceClient::DoGetAuthList(const Credentials&, OnFinish<AuthListResult> onFinish) {
    onFinish({});
}

// For this list and those that follow, the token says whose records are wanted. None has a
// completeness check, so a success without its list reaches the caller as a success.
void WebServiceClient::DoGetItemList(const Credentials& login, OnFinish<ItemListResult> onFinish) {
    GetAsDecodedJSON("/items", login.loginToken, onFinish);
}

void WebServiceClient::DoGetCurrencyList(const Credentials& login, OnFinish<CurrencyListResult> onFinish) {
    GetAsDecodedJSON("/currencies", login.loginToken, onFinish);
}

void WebServiceClient::DoGetStaminaList(const Credentials& login, OnFinish<StaminaListResult> onFinish) {
    GetAsDecodedJSON("/staminas", login.loginToken, onFinish);
}

void WebServiceClient::DoGetFormationList(const Credentials& login, OnFinish<FormationListResult> onFinish) {
    GetAsDecodedJSON("/formations", login.loginToken, onFinish);
}

void WebServiceClient::DoGetUnlockItemList(const Credentials& login, OnFinish<UnlockItemListResult> onFinish) {
    GetAsDecodedJSON("/unlock-items", login.loginToken, onFinish);
}

void WebServiceClient::DoGetClearStageList(const Credentials& login, OnFinish<ClearStageListResult> onFinish) {
    GetAsDecodedJSON("/clear-stages", login.loginToken, onFinish);
}

void WebServiceClient::DoGetAchievementList(const Credentials& login, OnFinish<AchievementListResult> onFinish) {
    GetAsDecodedJSON("/achievements", login.loginToken, onFinish);
}

void WebServiceClient::DoGetAvailableLootBoxList(OnFinish<AvailableLootBoxListResult> onFinish) {
    GetAsDecodedJSON("/available-lootboxes", noToken, onFinish);
}

void WebServiceClient::DoGetAvailableIapPackageList(OnFinish<AvailableIapPackageListResult> onFinish) {
    GetAsDecodedJSON("/available-iap-packages", noToken, onFinish);
}

// packIndex is sent as it was given, without a range check on this side.
void WebServiceClient::DoOpenLootBox(const Credentials& login, const std::string& lootBoxDataId, int packIndex,
                                     OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/open-lootbox", login.loginToken, {{"lootBoxDataId", lootBoxDataId}, {"packIndex", packIndex}},
                      onFinish);
}

// The receipt is passed on unread, as a JSON string.
void WebServiceClient::DoOpenIapPackage_iOS(const Credentials& login, const std::string& iapPackageDataId,
                                            const std::string& receipt, OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/ios-buy-goods", login.loginToken,
                      {{"iapPackageDataId", iapPackageDataId}, {"receipt", receipt}}, onFinish);
}

// data goes as one JSON string even if it holds JSON itself. Its quotes are escaped on the way and
// come back when the body is parsed, so the text still fits the signature made over it. Building
// it into the body as an object could change its spacing or order and break that.
void WebServiceClient::DoOpenIapPackage_Android(const Credentials& login, const std::string& iapPackageDataId,
                                                const std::string& data, const std::string& signature,
                                                OnFinish<ItemResult> onFinish) {
    PostAsDecodedJSON("/google-play-buy-goods", login.loginToken,
                      {{"iapPackageDataId", iapPackageDataId}, {"data", data}, {"signature", signature}}, onFinish);
}

// The request names the achievement and no amount; what was earned has to be read from the answer.
void WebServiceClient::DoEarnAchievementReward(const Credentials& login, const std::string& achievementId,
                                               OnFinish<EarnAchievementResult> onFinish) {
    PostAsDecodedJSON("/earn-achievement-reward", login.loginToken, {{"achievementId", achievementId}}, onFinish);
}

// Helpers, opponents, friends and friend requests share one result type, so the path is all that
// tells these lists apart.
void WebServiceClient::DoGetHelperList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    GetAsDecodedJSON("/helpers", login.loginToken, onFinish);
}

void WebServiceClient::DoArenaGetOpponentList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    GetAsDecodedJSON("/opponents", login.loginToken, onFinish);
}

void WebServiceClient::DoGetFriendList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    GetAsDecodedJSON("/friends", login.loginToken, onFinish);
}

void WebServiceClient::DoGetFriendRequestList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    GetAsDecodedJSON("/friend-requests", login.loginToken, onFinish);
}

// The name is sent under the key profileName, the same one as in DoSetProfileName, although the
// parameter is called displayName. It is a POST because the name travels in the body.
void WebServiceClient::DoFindUser(const Credentials& login, const std::string& displayName,
                                  OnFinish<FriendListResult> onFinish) {
    PostAsDecodedJSON("/find-player", login.loginToken, {{"profileName", displayName}}, onFinish);
}

// The four friend operations from here on send the same body and differ in their path. None
// answers with a list, so a caller that shows friends or requests has to fetch them again.
void WebServiceClient::DoFriendRequest(const Credentials& login, const std::string& targetPlayerId,
                                       OnFinish<GameServiceResult> onFinish) {
    PostAsDecodedJSON("/friend-request", login.loginToken, {{"targetPlayerId", targetPlayerId}}, onFinish);
}

void WebServiceClient::DoFriendAccept(const Credentials& login, const std::string& targetPlayerId,
                                      OnFinish<GameServiceResult> onFinish) {
    PostAsDecodedJSON("/friend-accept", login.loginToken, {{"targetPlayerId", targetPlayerId}}, onFinish);
}

void WebServiceClient::DoFriendDecline(const Credentials& login, const std::string& targetPlayerId,
                                       OnFinish<GameServiceResult> onFinish) {
    PostAsDecodedJSON("/friend-decline", login.loginToken, {{"targetPlayerId", targetPlayerId}}, onFinish);
}

// Takes the other player's id, as the three before it do.
void WebServiceClient::DoFriendDelete(const Credentials& login, const std::string& targetPlayerId,
                                      OnFinish<GameServiceResult> onFinish) {
    PostAsDecodedJSON("/friend-delete", login.loginToken, {{"targetPlayerId", targetPlayerId}}, onFinish);
}

}  // namespace quarn
