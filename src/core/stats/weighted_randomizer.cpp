#include "core/stats/weighted_randomizer.h"

#include "engine/platform/platform.h"
#include "engine/run_wide.h"

namespace quarn {

namespace {

struct PickSource {
    Random random{Platform::Current().NewSeed()};
};

}  // namespace

std::int64_t RollForPick(std::int64_t sum) {
    return static_cast<std::int64_t>(RunWide<PickSource>().random.Next() % static_cast<std::uint64_t>(sum));
}

}  // namespace quarn
