// Plays rounds of random inputs through the real scenes, and reports what breaks. docs/testing.md says how to run it.
#pragma once

#include "monkey/round.h"

namespace quarn {

struct MonkeyOptions : Options {
    int rounds = 6;
    /// In each round.
    int inputs = 500;
    Damage damage = Damage::None;
    bool isTracing = false;
};

/// Everything about a round follows from its seed; they count up from the options'. Answers how many had a finding.
int RunMonkey(const MonkeyOptions& options);

}  // namespace quarn
