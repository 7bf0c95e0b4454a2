#include "core/records/player.h"

#include <algorithm>

#include "core/definitions/game_database.h"

namespace quarn {

namespace {

struct Login {
    std::string playerId;
};

}  // namespace

const std::string& CurrentPlayerId() {
    return RunWide<Login>().playerId;
}

void Player::SetCurrentPlayerId(std::string id) {
    RunWide<Login>().playerId = std::move(id);
}

std::shared_ptr<Player> Player::CurrentPlayer() {
    return FindData(CurrentPlayerId());
}

void Player::SetCurrentPlayer(std::shared_ptr<Player> player) {
    SetData(player);
    SetCurrentPlayerId(player ? player->id : std::string());
}

Player& Player::CloneTo(const Player& from, Player& to) {
    const bool wasFriend = to.isFriend;
    to = from;
    to.isFriend = wasFriend;
    return to;
}

LevelCache::Progress Player::Progress() const {
    const auto* database = GameDatabase();
    return database ? levelCache.Get(database->playerExpTable, database->playerMaxLevel, exp) : LevelCache::Progress{};
}

int Player::Level() const {
    return Progress().level;
}

int Player::MaxLevel() const {
    return GameDatabase() ? GameDatabase()->playerMaxLevel : 1;
}

int Player::CollectExp() const {
    return Progress().collectExp;
}

int Player::NextExp() const {
    return GameDatabase() ? GameDatabase()->playerExpTable.Calculate(Level(), MaxLevel()) : 0;
}

int Player::ArenaLevel() const {
    if (!GameDatabase())
        return 0;
    const auto& ranks = GameDatabase()->arenaRanks;
    const auto ahead = std::ranges::find_if(ranks, [&](const auto* rank) { return arenaScore < rank->scoreToRankUp; });
    return static_cast<int>(ahead - ranks.begin());
}

const ArenaRank* Player::ArenaRank() const {
    if (!GameDatabase() || GameDatabase()->arenaRanks.empty())
        return nullptr;
    const auto& ranks = GameDatabase()->arenaRanks;
    return ranks[std::min<std::size_t>(ArenaLevel(), ranks.size() - 1)];
}

}  // namespace quarn
