// The names by which a race's starter pack is known in the settings store and in content.
#pragma once

#include <array>
#include <cctype>
#include <string>

#include "core/settings/game_manager.h"
#include "engine/content/values.h"

namespace quarn {

/// The shop's offer of each race's pack, by race.
using StarterPackOffers = std::array<Ref<Object>, raceCount>;

/// The settings store has this key once the pack is bought: "startPack_Elf".
inline std::string StarterPackKey(Race race) {
    return "startPack_" + NameOf(race);
}

/// "elf".
inline std::string StarterPackOfferField(Race race) {
    std::string name = NameOf(race);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

}  // namespace quarn
