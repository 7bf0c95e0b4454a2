// A copy of the content with as much damage as its check lets through.
#pragma once

#include <string>

#include "monkey/dice.h"

namespace quarn {

/// Damages dozens of files, and puts back those that the check refuses. Answers the names of the rest.
/// Throws a `Finding` for a refusal that does not say where the mistake is.
std::string MakeDamagedContent(const std::string& original, const std::string& copy, Dice& dice);

}  // namespace quarn
