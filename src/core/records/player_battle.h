// One battle session, from its start to its result.
#pragma once

#include "core/records/record_cache.h"

namespace quarn {

/// Both are stored and sent as their numbers.
enum class EBattleResult : std::uint8_t { None, Lose, Win };
enum class EBattleType : std::uint8_t { Stage, Arena };

constexpr const char* EnumNames(EBattleType) {
    return "Stage Arena";
}

struct PlayerBattle : Cached<PlayerBattle> {
    std::string id;
    std::string playerId;
    /// The stage's id, or the opponent's.
    std::string dataId;
    std::string session;
    EBattleResult battleResult = EBattleResult::None;
    int rating = 0;
    EBattleType battleType = EBattleType::Stage;

    const std::string& Id() const { return id; }
};

}  // namespace quarn
