// One owned character or piece of equipment, with all that follows from its definition and its experience.
#pragma once

#include <map>
#include <utility>

#include "core/records/player_formation.h"
#include "core/stats/calculation_attributes.h"
#include "core/stats/level.h"
#include "engine/content/definition.h"

namespace quarn {

class BaseActorItem;
class BaseItem;
class CharacterItem;
class EquipmentItem;
class ItemTier;
struct SpecificItemEvolveBase;

/// Without a definition every look-up gives null, every price 0 and the level 1.
struct PlayerItem : Cached<PlayerItem>, ILevel {
    /// Empty for an item that is made only to be shown or to fight.
    std::string id;
    std::string playerId;
    std::string dataId;
    int amount = 1;
    int exp = 0;
    /// Of worn equipment: the wearer's id, and the slot. After changing these on a cached item, `SetData` it again.
    std::string equipItemId;
    std::string equipPosition;

    const std::string& Id() const { return id; }

    const BaseItem* ItemData() const;
    const BaseActorItem* ActorItemData() const;
    const CharacterItem* CharacterData() const;
    const EquipmentItem* EquipmentData() const;
    const ItemTier* Tier() const;
    Sprite Icon() const;
    const SpecificItemEvolveBase* SpecificEvolveInfo() const;
    const BaseItem* EvolveItem() const;

    int Level() const override;
    int MaxLevel() const override;
    int CollectExp() const override;
    int NextExp() const override;
    bool IsReachMaxLevel() const { return Level() == MaxLevel(); }

    int SellPrice() const;
    /// For each material that is fed to this item.
    int LevelUpPrice() const;
    /// What this item gives as material.
    int RewardExp() const;
    int EvolvePrice() const;
    /// Definition ids and how many of each, in the recipe's order.
    std::vector<std::pair<std::string, int>> EvolveMaterials() const;

    /// At its level and without equipment; all 0 without a definition.
    CalculationAttributes Attributes() const;
    CalculationAttributes EquipmentBonus() const;

    /// What a character wears, by slot.
    std::map<std::string, std::shared_ptr<PlayerItem>> EquippedItems() const;
    std::shared_ptr<PlayerItem> EquippedByItem() const;
    std::vector<std::shared_ptr<PlayerFormation>> InTeamFormations() const;
    bool IsInTeamFormation(const std::string& formationName) const;
    /// In a formation, or worn.
    bool IsInUse() const;

    bool CanLevelUp() const;
    bool CanEvolve() const;
    bool CanSell() const { return !IsInUse(); }
    bool CanBeMaterial() const { return !IsInUse(); }
    bool CanBeEquipped() const { return EquipmentData() != nullptr; }

    /// Changed copies; this item and the cache stay as they are.
    std::shared_ptr<PlayerItem> CreateLevelUpItem(int increaseExp) const;
    std::shared_ptr<PlayerItem> CreateEvolveItem() const;
    /// An item without an id or an owner.
    static std::shared_ptr<PlayerItem> CreateActorItemWithLevel(const BaseActorItem& itemData, int level);

private:
    LevelCache::Progress Progress() const;

    LevelCache levelCache;
};

using PlayerItems = std::vector<std::shared_ptr<PlayerItem>>;

}  // namespace quarn
