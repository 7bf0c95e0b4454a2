/*
 * Holds clean-up functions as a stack and pops each before calling it, so one may register more
 * meanwhile.
 */
#include "engine/run_wide.h"

#include <vector>

namespace quarn {
namespace {

std::vector<void (*)()> toForget;

}  // namespace

void AtEndOfRun(void (*forget)()) {
    toForget.push_back(forget);
}

void EndRun() {
    while (!toForget.empty()) {
        const auto forget = toForget.back();
        toForget.pop_back();
        forget();
    }
}

}  // namespace quarn
