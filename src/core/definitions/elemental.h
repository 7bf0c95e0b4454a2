// An element, and how hard it hits the others.
#pragma once

#include <vector>

#include "core/definitions/base_game_data.h"
#include "engine/math.h"

namespace quarn {

class Elemental;

struct ElementalEffectiveness {
    /// The defender's element.
    const Elemental* elemental = nullptr;
    float effectiveness = 1;

    static void Describe(Schema<ElementalEffectiveness>& schema);
};

class Elemental : public BaseGameData {
public:
    Sprite icon;
    /// Behind the portraits of its characters.
    Color color;
    std::vector<ElementalEffectiveness> elementalEffectivenesses;

    /// The damage factor: the last one listed for the defender, or 1.
    float EffectivenessAgainst(const Elemental* defender) const;

    static void Describe(Schema<Elemental>& schema);
};

}  // namespace quarn
