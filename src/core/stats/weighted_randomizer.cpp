/*
 * Seeds pick sources from the platform and draws from them.
 */
#include "core/stats/weighted_randomizer.h"

#include "engine/platform/platform.h"

namespace quarn {

PickSource::PickSource() : random(Platform::Current().NewSeed()) {}

std::int64_t RollForPick(PickSource& source, std::int64_t sum) {
    // The remainder lies from 0 to sum - 1, so 17 with a sum of 5 gives 2. The sum must be above
    // 0, which TakeOne checks before it calls.
    return static_cast<std::int64_t>(source.random.Next() % static_cast<std::uint64_t>(sum));
}

}  // namespace quarn
