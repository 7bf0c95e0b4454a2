/*
 * Answers HTTP requests by running the local game rules on an SQLite save of its own. Serve
 * decodes the body, finds the player by token and packs both into a Call, which goes to one route
 * table and then, if nothing has answered, to the friend routes. The rules get the Call itself as
 * their callback, and it writes the result as JSON into Serve's string. If that string stays
 * empty, no route matched. Friendships are kept in memory, outside the save.
 */
#include "peer/peer_service.h"

#include <nlohmann/json.hpp>

#include "core/definitions/game_database.h"
#include "engine/platform/platform.h"
#include "service/record_fields.h"
#include "service/sql_store/sql_store.h"
#include "service/web_client/result_fields.h"

namespace quarn {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t rivalsWhoAsk = 3;

constexpr BackEndDifferences peerRules{.duelAnswersNewBestRanks = true, .boxAnswersStamina = true};

// Turns each %XX into its byte and keeps all else, '+' included: %7B%22a%22%3A1%7D becomes
// {"a":1}.
std::string FormDecode(const std::string& body) {
    std::string text;
    for (std::size_t at = 0; at < body.size(); at += body[at] == '%' ? 3 : 1)
        text += body[at] == '%' ? static_cast<char>(std::stoi(body.substr(at + 1, 2), nullptr, 16)) : body[at];
    return text;
}

Json Encode(const auto& plain) {
    return plain;
}

template <class Record>
Json Encode(const std::shared_ptr<Record>& record) {
    Json json;
    if (!record)
        return json;
    // A record type without an id or isFriend member still compiles, and its JSON just lacks the
    // key.
    if constexpr (requires { record->id; })
        json["id"] = record->id;
    if constexpr (requires { record->isFriend; })
        json["isFriend"] = record->isFriend;
    ForEachField(*record, [&](const char* name, const auto& value) { json[name] = value; });
    return json;
}

// Stays below the overload for records: a template looks these names up where it is defined, so
// the overload for its entries must already be declared.
template <class Entry>
Json Encode(const std::vector<Entry>& list) {
    Json json = Json::array();
    for (const Entry& entry : list)
        json.push_back(Encode(entry));
    return json;
}

}  // namespace

/// One request. It is also the callback that takes the answer.
struct PeerService::Call {
    std::string path;
    Credentials login;
    Json body;
    // Belongs to Serve. A copy of the call writes to the same string, so the rules may copy their
    // callback.
    std::string* answer;

    // The key is required: at throws without it, and the conversion throws when the value is no
    // string.
    std::string Text(const char* key) const { return body.at(key); }
    int Number(const char* key) const { return body.at(key); }
    EBattleResult Outcome() const { return static_cast<EBattleResult>(Number("battleResult")); }
    ItemCounts Counts(const char* key) const {
        ItemCounts counts;
        for (const auto& [id, count] : body.at(key).items())
            counts.emplace_back(id, count.get<int>());
        return counts;
    }

    template <class Result>
    void operator()(const Result& result) const {
        Json json;
        ForEachResultField(result, [&](const char* name, const auto& value) { json[name] = Encode(value); });
        json["error"] = result.error;
        *answer = json.dump();
    }
};

PeerService::PeerService(std::string folder) : LocalGameService("peer", peerRules), folder(std::move(folder)) {}

// Ignores the path it is given, so the save stays in the peer's folder.
std::unique_ptr<RecordStore> PeerService::OpenStore(const std::string&) const {
    return std::make_unique<SqlStore>(folder + "/peer.sqlite3");
}

// A request that still carries an old token then finds no player and runs with empty credentials.
void PeerService::RevokeTokens() {
    for (const auto& player : Store().FindAll<Player>({})) {
        player->loginToken = Platform::NewGuid();
        Store().Update(*player);
    }
}

PeerAnswer PeerService::Serve(const PeerRequest& request) {
    std::string answer;
    Call call{request.path, {}, request.body.empty() ? Json() : Json::parse(FormDecode(request.body)), &answer};
    // sizeof "Bearer" counts six letters and the closing zero, 7 in all, which is also the length
    // of the word with its blank. "Bearer abc" thus leaves "abc".
    if (const auto header = request.headers.find("Authorization");
        header != request.headers.end() && header->second.starts_with("Bearer "))
        if (const auto player = Store().FindOne<Player>({{"loginToken", header->second.substr(sizeof "Bearer")}}))
            call.login = {player->id, player->loginToken};

    if (request.method == "POST")
        ServeRules(call);
    else
        ServeLists(call);
    // Friend routes are tried for both kinds of method, and last: /start-duel also carries a
    // targetPlayerId and would be taken for one of them. The check relies on the rules calling
    // back before they return.
    if (answer.empty())
        ServeFriends(call);
    return {.body = answer, .status = answer.empty() ? 404 : 200};
}

void PeerService::ServeRules(Call& call) {
    const Credentials& login = call.login;
    const auto text = [&](const char* key) { return call.Text(key); };
    // The lambdas refer to this one call, so the table is built anew for each request. Keys are
    // read only when a lambda runs, so a body needs just those of its own route.
    const std::map<std::string, std::function<void()>> routes{
        {"/register", [&] { DoRegister(text("username"), text("password"), call); }},
        {"/login", [&] { DoLogin(text("username"), text("password"), call); }},
        {"/guest-login", [&] { DoGuestLogin(text("deviceId"), call); }},
        {"/validate-login-token", [&] { DoValidateLoginToken(login, call.body.at("refreshToken"), call); }},
        {"/set-profile-name", [&] { DoSetProfileName(login, text("profileName"), call); }},
        {"/levelup-item", [&] { DoLevelUpItem(login, text("itemId"), call.Counts("materials"), call); }},
        {"/evolve-item", [&] { DoEvolveItem(login, text("itemId"), call.Counts("materials"), call); }},
        {"/sell-items", [&] { DoSellItems(login, call.Counts("items"), call); }},
        {"/equip-item",
         [&] { DoEquipItem(login, text("characterId"), text("equipmentId"), text("equipPosition"), call); }},
        {"/unequip-item", [&] { DoUnEquipItem(login, text("equipmentId"), call); }},
        {"/select-formation",
         [&] { DoSelectFormation(login, text("formationName"), call.body.at("formationType"), call); }},
        {"/set-formation",
         [&] { DoSetFormation(login, text("characterId"), text("formationName"), call.Number("position"), call); }},
        {"/start-stage", [&] { DoStartStage(login, text("stageDataId"), call); }},
        {"/finish-stage",
         [&] { DoFinishStage(login, text("session"), call.Outcome(), call.Number("deadCharacters"), call); }},
        {"/revive-characters", [&] { DoReviveCharacters(login, call); }},
        {"/start-duel", [&] { DoStartDuel(login, text("targetPlayerId"), call); }},
        {"/finish-duel",
         [&] { DoFinishDuel(login, text("session"), call.Outcome(), call.Number("deadCharacters"), call); }},
        {"/open-lootbox", [&] { DoOpenLootBox(login, text("lootBoxDataId"), call.Number("packIndex"), call); }},
        {"/ios-buy-goods", [&] { DoOpenIapPackage_iOS(login, text("iapPackageDataId"), "", call); }},
        {"/google-play-buy-goods", [&] { DoOpenIapPackage_Android(login, text("iapPackageDataId"), "", "", call); }},
        {"/earn-achievement-reward", [&] { DoEarnAchievementReward(login, text("achievementId"), call); }},
    };
    if (routes.contains(call.path))
        routes.at(call.path)();
}

void PeerService::ServeLists(Call& call) {
    const std::map<std::string, std::function<void()>> routes{
        {"/service-time", [&] { DoGetServiceTime(call); }},
        {"/available-lootboxes", [&] { DoGetAvailableLootBoxList(call); }},
        {"/available-iap-packages", [&] { DoGetAvailableIapPackageList(call); }},
        {"/items", [&] { DoGetItemList(call.login, call); }},
        {"/currencies", [&] { DoGetCurrencyList(call.login, call); }},
        {"/staminas", [&] { DoGetStaminaList(call.login, call); }},
        {"/formations", [&] { DoGetFormationList(call.login, call); }},
        {"/unlock-items", [&] { DoGetUnlockItemList(call.login, call); }},
        {"/clear-stages", [&] { DoGetClearStageList(call.login, call); }},
        {"/achievements", [&] { DoGetAchievementList(call.login, call); }},
    };
    if (routes.contains(call.path))
        routes.at(call.path)();
}

void PeerService::ServeFriends(Call& call) {
    // Comes before the path is looked at, so without a login even an unknown path gets this error
    // with status 200, not 404.
    if (call.login.playerId.empty())
        return call(Failure<GameServiceResult>(GameServiceErrorCode::INVALID_LOGIN_TOKEN));

    // Bound by reference, so inserts outlast the request. The names follow the order of the fields
    // in Friendships; as all three have the same type, swapping fields there would still compile
    // and mix up the sets.
    auto& [friends, answered, asked] = friendships;
    if (call.body.contains("targetPlayerId")) {
        const std::string target = call.Text("targetPlayerId");
        if (!Database().FakePlayers().Contains(target))
            return call(Failure<GameServiceResult>(GameServiceErrorCode::INVALID_PLAYER_DATA));
        (call.path == "/friend-request" ? asked : answered).insert(target);
        // Paths other than /friend-request have marked the target as answered by now. Accepting
        // and later deleting a rival therefore ends the friendship but does not bring the request
        // back.
        if (call.path == "/friend-accept")
            friends.insert(target);
        else if (call.path == "/friend-delete")
            friends.erase(target);
        return call(GameServiceResult{});
    }

    FriendListResult result;
    for (std::size_t place = 0; place < Database().fakePlayers.size(); ++place) {
        const auto other = Database().fakePlayers[place].MakePlayer();
        other->isFriend = friendships.friends.contains(other->id);
        // Rebuilt for each player, because the values depend on who it is. Places 0 to 2 are
        // listed as requests until they are answered, and /find-player wants the exact name.
        const std::map<std::string, bool> isListed{
            {"/helpers", true},
            {"/opponents", true},
            {"/friends", other->isFriend},
            {"/friend-requests", place < rivalsWhoAsk && !answered.contains(other->id)},
            {"/find-player", call.body.contains("profileName") && call.Text("profileName") == other->profileName},
        };
        // Leaves the answer empty, which Serve turns into 404.
        if (!isListed.contains(call.path))
            return;
        if (isListed.at(call.path))
            result.list.push_back(other);
    }
    call(result);
}

}  // namespace quarn
