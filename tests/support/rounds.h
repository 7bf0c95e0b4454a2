// The length of a test that is short in the suite and can be run long by hand.
#pragma once

#include <cstdlib>
#include <string>

namespace quarn {

inline int Rounds(const char* environmentVariable, int inTheSuite) {
    const char* text = std::getenv(environmentVariable);
    return text ? std::stoi(text) : inTheSuite;
}

}  // namespace quarn
