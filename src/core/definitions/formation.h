// A named party that the player fills with characters.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/definition.h"

namespace quarn {

enum class EFormationType : std::uint8_t { Stage, Arena };

constexpr const char* EnumNames(EFormationType) {
    return "Stage Arena";
}

struct Formation {
    std::string id;
    std::string title;
    Sprite icon;
    EFormationType formationType = EFormationType::Stage;

    const std::string& Id() const { return id; }
    std::string ToJson() const;

    static void Describe(Schema<Formation>& schema);
};

}  // namespace quarn
