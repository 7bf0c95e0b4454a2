// A pool that battles draw on and that time refills.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/stats/attribute.h"
#include "engine/content/definition.h"

namespace quarn {

enum class StaminaUnit { Seconds, Minutes, Hours, Days };

constexpr const char* EnumNames(StaminaUnit) {
    return "Seconds Minutes Hours Days";
}

enum class StaminaKind { Stage, Gold, Item, Hero, Exp, Dragon, Boss, Arena };

constexpr const char* EnumNames(StaminaKind) {
    return "Stage Gold Item Hero Exp Dragon Boss Arena";
}

inline constexpr std::array allStaminaKinds{StaminaKind::Stage, StaminaKind::Gold, StaminaKind::Item,
                                            StaminaKind::Hero,  StaminaKind::Exp,  StaminaKind::Dragon,
                                            StaminaKind::Boss,  StaminaKind::Arena};

struct Stamina {
    std::string id;
    Sprite icon;
    /// By player level.
    Int32Attribute maxAmountTable;
    StaminaUnit recoverUnit = StaminaUnit::Seconds;
    /// One point comes back after so many units.
    int recoverDuration = 0;

    const std::string& Id() const { return id; }
    std::int64_t UnitSeconds() const;
    std::int64_t RecoverSeconds() const { return UnitSeconds() * recoverDuration; }
    std::string ToJson() const;

    static void Describe(Schema<Stamina>& schema);
};

}  // namespace quarn
