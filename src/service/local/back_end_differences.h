// Every rule in which the two local back-ends differ. How texts match, and whether an arena score may fall below 0,
// is up to their stores.
#pragma once

#include <cstddef>

namespace quarn {

struct BackEndDifferences {
    /// A stage's character experience is divided by all slots that were ever filled, not by the characters in them.
    bool emptySlotsShareExperience;
    bool boostDoublesCharacterExperience;

    /// Opponents and helpers: how many of the built-in players are looked at, and how many of them are offered.
    std::size_t rivalsLookedAt;
    std::size_t rivalsOffered;
    /// A rival's arena score is at least this many times the player's.
    int rivalScoreFactor;
    /// The player in the answer to a duel already carries the best ranks that it reached.
    bool duelAnswersNewBestRanks;

    /// A box's stamina record goes into the answer; otherwise straight into the cache.
    bool boxAnswersStamina;
    bool messageBoxReportsStamina;

    /// Should a formation hold a character twice, moving it empties the last of those slots; otherwise the first.
    bool movesFromLastSlot;
};

}  // namespace quarn
