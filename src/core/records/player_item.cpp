/*
 * Works out an item's level, prices, stats, equipment and team places from its few stored fields.
 * The definition look-ups all start from `ItemData` and narrow its result by a cast, so a missing
 * database or an unknown `dataId` runs through them as null. Only the experience is stored; the
 * level is read from it through the tier's table. Links to wearers and formations come from the
 * shared record caches, and worn pieces through an index that follows the item cache's revision.
 */
#include "core/records/player_item.h"

#include <algorithm>

#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"

namespace quarn {

namespace {

/// Worn pieces by their wearer's id, so that a card need not walk the whole inventory to find its three.
class WornIndex {
public:
    // The result refers into the index and holds only until the next rebuild, so it must not be
    // kept across a change to the item cache.
    const PlayerItems& WornBy(const std::string& wearerId) {
        // The revision moves only through the cache's own calls. A wearer written straight into a
        // cached item goes unnoticed until some call such as `SetData` follows.
        if (revision != PlayerItem::Revision())
            Rebuild();
        auto found = byWearer.find(wearerId);
        return found == byWearer.end() ? nothing : found->second;
    }

private:
    void Rebuild() {
        revision = PlayerItem::Revision();
        byWearer.clear();
        for (const auto& [id, item] : PlayerItem::DataMap())
            if (!item->equipItemId.empty())
                byWearer[item->equipItemId].push_back(item);
    }

    std::unordered_map<std::string, PlayerItems> byWearer;
    const PlayerItems nothing;
    // The cache counts from 1, so 0 makes the first look-up build the index.
    std::uint64_t revision = 0;
};

// The prices and the reward experience share this rule; the member pointers choose the flag, the
// fixed number and the tier table to read.
int FixedOrByLevel(const PlayerItem& item, bool BaseActorItem::*isFixed, int BaseActorItem::*fixed,
                   Int32Attribute ItemTier::*table) {
    const BaseActorItem* data = item.ActorItemData();
    if (!data)
        return 0;
    // A fixed value wins before the tier is looked at, so it also serves a definition without a
    // tier.
    if (data->*isFixed)
        return data->*fixed;
    return data->itemTier ? (data->itemTier->*table).Calculate(item.Level(), data->itemTier->maxLevel) : 0;
}

}  // namespace

const BaseItem* PlayerItem::ItemData() const {
    const auto* database = GameDatabase();
    return database ? database->Items().Find(dataId) : nullptr;
}

const BaseActorItem* PlayerItem::ActorItemData() const {
    return dynamic_cast<const BaseActorItem*>(ItemData());
}

const CharacterItem* PlayerItem::CharacterData() const {
    return dynamic_cast<const CharacterItem*>(ItemData());
}

const EquipmentItem* PlayerItem::EquipmentData() const {
    return dynamic_cast<const EquipmentItem*>(ItemData());
}

const ItemTier* PlayerItem::Tier() const {
    const BaseItem* data = ItemData();
    return data ? data->itemTier : nullptr;
}

Sprite PlayerItem::Icon() const {
    const BaseItem* data = ItemData();
    return data ? data->icon : Sprite{};
}

const SpecificItemEvolveBase* PlayerItem::SpecificEvolveInfo() const {
    const BaseActorItem* data = ActorItemData();
    return data ? &data->GetSpecificItemEvolve() : nullptr;
}

const BaseItem* PlayerItem::EvolveItem() const {
    const SpecificItemEvolveBase* recipe = SpecificEvolveInfo();
    return recipe ? recipe->GetEvolveItem() : nullptr;
}

// Without a tier this is a default `Progress`, so the level and the collected experience need no
// checks of their own.
LevelCache::Progress PlayerItem::Progress() const {
    const ItemTier* tier = Tier();
    return tier ? levelCache.Get(tier->expTable, tier->maxLevel, exp) : LevelCache::Progress{};
}

int PlayerItem::Level() const {
    return Progress().level;
}

int PlayerItem::MaxLevel() const {
    const ItemTier* tier = Tier();
    return tier ? tier->maxLevel : 1;
}

int PlayerItem::CollectExp() const {
    return Progress().collectExp;
}

// Read from the table at the present level, independent of how much of it has been collected
// already.
int PlayerItem::NextExp() const {
    const ItemTier* tier = Tier();
    return tier ? tier->expTable.Calculate(Level(), tier->maxLevel) : 0;
}

int PlayerItem::SellPrice() const {
    return FixedOrByLevel(*this, &BaseActorItem::useFixSellPrice, &BaseActorItem::fixSellPrice,
                          &ItemTier::sellPriceTable);
}

int PlayerItem::LevelUpPrice() const {
    return FixedOrByLevel(*this, &BaseActorItem::useFixLevelUpPrice, &BaseActorItem::fixLevelUpPrice,
                          &ItemTier::levelUpPriceTable);
}

int PlayerItem::RewardExp() const {
    return FixedOrByLevel(*this, &BaseActorItem::useFixRewardExp, &BaseActorItem::fixRewardExp,
                          &ItemTier::rewardExpTable);
}

int PlayerItem::EvolvePrice() const {
    const ItemTier* tier = Tier();
    return tier ? tier->evolvePrice : 0;
}

// Empty unless the recipe names a result, even if it lists materials. A result also proves that
// the recipe is there, so the loop may dereference it.
std::vector<std::pair<std::string, int>> PlayerItem::EvolveMaterials() const {
    std::vector<std::pair<std::string, int>> materials;
    if (!EvolveItem())
        return materials;

    for (const ItemAmount& required : SpecificEvolveInfo()->requiredMaterials) {
        if (required.Id().empty())
            continue;
        // A material listed twice becomes one entry at its first place: wood 2, stone 1, wood 3
        // gives wood 5, stone 1.
        auto listed = std::ranges::find(materials, required.Id(), &std::pair<std::string, int>::first);
        if (listed == materials.end())
            materials.emplace_back(required.Id(), required.amount);
        else
            listed->second = SaturatingAdd(listed->second, required.amount);
    }
    return materials;
}

CalculationAttributes PlayerItem::Attributes() const {
    const BaseActorItem* data = ActorItemData();
    if (!data)
        return {};
    const auto* equipment = dynamic_cast<const EquipmentItem*>(data);
    // Equipment adds its own extra attributes, and every other actor item the base attributes of
    // characters. The database needs no check here, since the definition has just come from it.
    return data->attributes.CreateCalculationAttributes(Level(), MaxLevel()) +
           (equipment ? equipment->extraAttributes : GameDatabase()->characterBaseAttributes);
}

CalculationAttributes PlayerItem::EquipmentBonus() const {
    CalculationAttributes bonus;
    for (const auto& [position, piece] : EquippedItems())
        bonus += piece->Attributes();
    return bonus;
}

// Empty for anything but a character, and for an item without an id, as the index leaves out
// pieces with no wearer.
std::map<std::string, std::shared_ptr<PlayerItem>> PlayerItem::EquippedItems() const {
    std::map<std::string, std::shared_ptr<PlayerItem>> worn;
    // The index only narrows the search. The wearer is compared again because a piece may have
    // been changed in place since the index was built.
    for (const auto& piece : RunWide<WornIndex>().WornBy(id))
        if (piece->playerId == playerId && piece->equipItemId == id && !piece->equipPosition.empty() &&
            piece->amount > 0 && piece->EquipmentData() && CharacterData())
            worn[piece->equipPosition] = piece;
    return worn;
}

// Null also when a wearer is named but is not in the cache; such a piece does not count as worn.
std::shared_ptr<PlayerItem> PlayerItem::EquippedByItem() const {
    return !equipItemId.empty() && EquipmentData() ? FindData(equipItemId) : nullptr;
}

std::vector<std::shared_ptr<PlayerFormation>> PlayerItem::InTeamFormations() const {
    std::vector<std::shared_ptr<PlayerFormation>> slots;
    for (const auto& [slotId, slot] : PlayerFormation::DataMap())
        if (slot->itemId == id && slot->playerId == playerId && CharacterData())
            slots.push_back(slot);
    return slots;
}

bool PlayerItem::IsInTeamFormation(const std::string& formationName) const {
    return std::ranges::any_of(InTeamFormations(), [&](const auto& slot) { return slot->dataId == formationName; });
}

bool PlayerItem::IsInUse() const {
    return PlayerFormation::ContainsDataWithItemId(id) || EquippedByItem();
}

bool PlayerItem::CanLevelUp() const {
    return !IsReachMaxLevel() && ActorItemData();
}

// Without a tier the level and the maximum are both 1, so the level test alone would pass; the
// evolve target has to decide.
bool PlayerItem::CanEvolve() const {
    return IsReachMaxLevel() && EvolveItem();
}

// Raising the experience is enough, because the level is worked out from it when it is next asked
// for.
std::shared_ptr<PlayerItem> PlayerItem::CreateLevelUpItem(int increaseExp) const {
    auto copy = Clone();
    copy->exp = SaturatingAdd(exp, increaseExp);
    return copy;
}

std::shared_ptr<PlayerItem> PlayerItem::CreateEvolveItem() const {
    auto copy = Clone();
    // Without a target the copy keeps its definition, yet the reset below still applies to it. If
    // experience is kept, the new definition's tier decides which level it amounts to.
    if (const BaseItem* target = EvolveItem())
        copy->dataId = target->Id();
    if (GameDatabase() && GameDatabase()->resetItemLevelAfterEvolve)
        copy->exp = 0;
    return copy;
}

// The level is turned into experience, the only form in which an item holds it. The amount stays
// at its default of 1.
std::shared_ptr<PlayerItem> PlayerItem::CreateActorItemWithLevel(const BaseActorItem& itemData, int level) {
    auto item = std::make_shared<PlayerItem>();
    item->dataId = itemData.Id();
    item->exp = itemData.ExpForLevel(level);
    return item;
}

}  // namespace quarn
