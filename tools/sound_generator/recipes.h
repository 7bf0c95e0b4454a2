// Everything that the generator makes, by file name.
#pragma once

#include <map>
#include <string>

#include "wave.h"

namespace quarn {

using Sounds = std::map<std::string, Wave>;

Sounds MakeEffects();
Sounds MakeMusic();

}  // namespace quarn
