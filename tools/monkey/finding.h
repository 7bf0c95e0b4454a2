// Something that the game must not do, and did.
#pragma once

#include <stdexcept>

namespace quarn {

struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace quarn
