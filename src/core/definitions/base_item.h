// What characters and equipment have in common.
#pragma once

#include "core/definitions/item_evolve.h"
#include "core/definitions/item_tier.h"
#include "core/stats/attributes.h"

namespace quarn {

class BaseItem : public BaseGameData {
public:
    /// Its card shows no level.
    bool isNotLvUi = false;
    /// Such a character is never offered as level-up material.
    bool isNotLevelUp = false;
    bool isCodexEquip = false;
    /// The codex shows its picture as a character's.
    bool isCodexChar = false;
    Sprite icon;
    /// "Fire", "Water", "Earth", "Wind", "Dark" or "Light" for a hero; "Weapon", "Armor" or "Acc" for equipment.
    std::string category;
    const ItemTier* itemTier = nullptr;
    int maxStack = 1;
    /// Exported in place of the name of the class, when it is set.
    std::string type;

    std::string Type() const { return type.empty() ? ClassName() : type; }
    virtual int MaxStack() const { return maxStack; }
    virtual std::string ToJson() const;

    static void Describe(Schema<BaseItem>& schema);

private:
    virtual const char* ClassName() const = 0;
};

class BaseActorItem : public BaseItem {
public:
    /// Each fixed value takes the place of the tier's table.
    bool useFixSellPrice = false;
    int fixSellPrice = 0;
    bool useFixLevelUpPrice = false;
    int fixLevelUpPrice = 0;
    bool useFixRewardExp = false;
    int fixRewardExp = 0;
    Attributes attributes;

    /// Each has a level of its own, so they never stack.
    int MaxStack() const override { return 1; }
    virtual const SpecificItemEvolveBase& GetSpecificItemEvolve() const = 0;
    /// The total experience that gives exactly this level; 0 without a tier.
    int ExpForLevel(int level) const;
    std::string ToJson() const override;

    static void Describe(Schema<BaseActorItem>& schema);
};

}  // namespace quarn
