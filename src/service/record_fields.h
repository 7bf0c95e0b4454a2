// The fields of each player record by name. The names are the SQL columns and the keys of the web protocol, and the
// document fields are made from them, so a name that changes loses what players have stored.
#pragma once

#include <tuple>

#include "core/records/records.h"

namespace quarn {

// `Member` is deduced from the initializer, so entries for strings, numbers and other types can
// stand side by side in one tuple without spelling out their types.
template <class Member>
struct NamedField {
    // Points at a string literal in the tables below, so nothing has to own or free it.
    const char* name;
    // A pointer to member: it refers to no particular record and yields a value once
    // `ForEachField` joins it to one.
    Member member;
};

/// `kind` names the table or collection. `fields` leaves out the id, which most records compute.
template <class Record>
struct RecordFields;

// A member added to `Player` is not seen by code that walks the fields until it is listed here as
// well. The same holds for the other records below.
template <>
struct RecordFields<Player> {
    static constexpr const char* kind = "player";
    static constexpr std::tuple fields{
        NamedField{"profileName", &Player::profileName},
        NamedField{"loginToken", &Player::loginToken},
        NamedField{"exp", &Player::exp},
        NamedField{"selectedFormation", &Player::selectedFormation},
        NamedField{"selectedArenaFormation", &Player::selectedArenaFormation},
        NamedField{"mainCharacter", &Player::mainCharacter},
        NamedField{"mainCharacterExp", &Player::mainCharacterExp},
        NamedField{"arenaScore", &Player::arenaScore},
        NamedField{"highestArenaRank", &Player::highestArenaRank},
        NamedField{"highestArenaRankCurrentSeason", &Player::highestArenaRankCurrentSeason},
    };
};

// The entries stand two to a line and are read left to right, so `dataId` comes second and
// `amount` third.
template <>
struct RecordFields<PlayerItem> {
    static constexpr const char* kind = "playerItem";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerItem::playerId},       NamedField{"dataId", &PlayerItem::dataId},
        NamedField{"amount", &PlayerItem::amount},           NamedField{"exp", &PlayerItem::exp},
        NamedField{"equipItemId", &PlayerItem::equipItemId}, NamedField{"equipPosition", &PlayerItem::equipPosition},
    };
};

template <>
struct RecordFields<PlayerAchievement> {
    static constexpr const char* kind = "playerAchievement";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerAchievement::playerId},
        NamedField{"dataId", &PlayerAchievement::dataId},
        NamedField{"progress", &PlayerAchievement::progress},
        NamedField{"earned", &PlayerAchievement::earned},
    };
};

// `password` is listed like the other fields, so a visitor that prints names and values would
// print it too.
template <>
struct RecordFields<PlayerAuth> {
    static constexpr const char* kind = "playerAuth";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerAuth::playerId},
        NamedField{"type", &PlayerAuth::type},
        NamedField{"username", &PlayerAuth::username},
        NamedField{"password", &PlayerAuth::password},
    };
};

template <>
struct RecordFields<PlayerCurrency> {
    static constexpr const char* kind = "playerCurrency";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerCurrency::playerId},
        NamedField{"dataId", &PlayerCurrency::dataId},
        NamedField{"amount", &PlayerCurrency::amount},
        NamedField{"purchasedAmount", &PlayerCurrency::purchasedAmount},
    };
};

// `amount` and `recoveredTime` belong together: recovery is counted from the stored time, so
// points can accrue while the game is closed. Storing the amount alone would lose that time.
template <>
struct RecordFields<PlayerStamina> {
    static constexpr const char* kind = "playerStamina";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerStamina::playerId},
        NamedField{"dataId", &PlayerStamina::dataId},
        NamedField{"amount", &PlayerStamina::amount},
        NamedField{"recoveredTime", &PlayerStamina::recoveredTime},
    };
};

// One record is one slot. `dataId` holds the formation's name and `position` tells its slots
// apart; an empty `itemId` means an empty slot. Queries that filter by "playerId" and "dataId"
// depend on these exact names.
template <>
struct RecordFields<PlayerFormation> {
    static constexpr const char* kind = "playerFormation";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerFormation::playerId},
        NamedField{"dataId", &PlayerFormation::dataId},
        NamedField{"position", &PlayerFormation::position},
        NamedField{"itemId", &PlayerFormation::itemId},
    };
};

template <>
struct RecordFields<PlayerUnlockItem> {
    static constexpr const char* kind = "playerUnlockItem";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerUnlockItem::playerId},
        NamedField{"dataId", &PlayerUnlockItem::dataId},
        NamedField{"amount", &PlayerUnlockItem::amount},
    };
};

// The record's id is computed from `playerId` and `dataId`, so both have to be stored for it to be
// found again by player and stage.
template <>
struct RecordFields<PlayerClearStage> {
    static constexpr const char* kind = "playerClearStage";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerClearStage::playerId},
        NamedField{"dataId", &PlayerClearStage::dataId},
        NamedField{"bestRating", &PlayerClearStage::bestRating},
    };
};

// `dataId` is read back when a stage is finished, to find what it pays. `session` ties that finish
// to its start.
template <>
struct RecordFields<PlayerBattle> {
    static constexpr const char* kind = "playerBattle";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerBattle::playerId}, NamedField{"dataId", &PlayerBattle::dataId},
        NamedField{"session", &PlayerBattle::session},   NamedField{"battleResult", &PlayerBattle::battleResult},
        NamedField{"rating", &PlayerBattle::rating},     NamedField{"battleType", &PlayerBattle::battleType},
    };
};

// Both members are player ids, so exchanging them here would still compile but would turn the
// direction of the pair around.
template <>
struct RecordFields<PlayerPair> {
    static constexpr const char* kind = "playerPair";
    static constexpr std::tuple fields{
        NamedField{"playerId", &PlayerPair::playerId},
        NamedField{"pairPlayerId", &PlayerPair::pairPlayerId},
    };
};

/// Calls `visit(name, value)` for each field of the record, in the order of its columns.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    // `std::apply` unpacks the tuple and the comma fold visits its entries from left to right,
    // which is what guarantees the order. For a player with 1200 experience one of the calls is
    // `visit("exp", 1200)`. The value is passed as a reference into the record, so a visitor can
    // fill a record as well as read it; a const record gives const references. The tables are
    // specialized for plain types, hence `remove_const_t`. One copy of `visit` serves the whole
    // walk, so state it holds carries over from field to field.
    std::apply([&](auto... field) { (visit(field.name, record.*field.member), ...); },
               RecordFields<std::remove_const_t<Record>>::fields);
}

}  // namespace quarn
