/*
 * Works as a set of small steps, each of which makes at most one purchase or improvement through
 * the service and reports whether it did. GrowParty repeats them until none finds anything to do,
 * so every step decides from records that the one before has just updated. This relies on the
 * service answering before its call returns. The party is not passed around but read from the
 * selected stage formation, and gold is shared between fees, evolutions and boxes through the
 * amounts that are kept back.
 */
#include "balance/quartermaster.h"

#include <algorithm>
#include <functional>
#include <map>

#include "balance/auto_battler.h"
#include "battle/base_game_play_manager.h"
#include "battle/definitions/skill.h"
#include "core/definitions/equipment_item.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

using Item = std::shared_ptr<PlayerItem>;

constexpr int partySize = 5;
constexpr const char* gearSlots[] = {"Weapon", "Armor", "Acc"};
/// Kept back from the shop, for the fees of levelling up.
constexpr int pocketGold = 1000;

constexpr auto Refuse = AutoBattler::Refuse;

// The callback of the calls that change items. It takes over both the items and the currencies,
// since the next step reads its gold and its spare items from these records; stale ones would make
// it repeat a purchase or spend an item twice.
void Merge(const ItemResult& result) {
    GameInstance::OnGameServiceItemResult(result);
    PlayerCurrency::SetDataRange(result.updateCurrencies);
}

BaseGameService& Service() {
    return GameInstance::GameService();
}

int Gold() {
    return PlayerCurrency::SoftCurrency()->amount;
}

/// In an order that does not depend on their ids, which no seed settles.
PlayerItems Owned(const std::function<bool(const PlayerItem&)>& wanted) {
    PlayerItems items;
    for (const auto& [id, item] : PlayerItem::DataMap())
        if (wanted(*item))
            items.push_back(item);
    // Copies of one definition come least grown first, so those are the first to be used up as
    // food or material. Among equals, items in use come first, because false sorts before true.
    std::ranges::sort(items, {},
                      [](const Item& item) { return std::tuple(item->dataId, item->exp, !item->IsInUse()); });
    return items;
}

// Follows the evolutions to their end; an item without one is its own last form. The chain must
// not form a ring, or the recursion would not end.
const BaseActorItem& LastForm(const BaseActorItem& item) {
    const auto* next = static_cast<const BaseActorItem*>(item.GetSpecificItemEvolve().GetEvolveItem());
    return next ? LastForm(*next) : item;
}

// The level cap of the last form, not of the present one, so a fresh hero with a long way to go
// outranks a grown one that is near its end.
int Potential(const PlayerItem& item) {
    return LastForm(*item.ActorItemData()).itemTier->maxLevel;
}

// One buff that heals all allies by a share of magic attack is enough.
bool IsHealer(const Item& hero) {
    for (const BaseSkill* skill : hero->CharacterData()->skills)
        for (const SkillBuff& buff : static_cast<const Skill*>(skill)->buffs)
            if (buff.buffScope == BuffScope::AllAllies && buff.mAtkHealRate > 0)
                return true;
    return false;
}

/// False when the purse, less `keptGold`, does not reach.
bool Buy(const std::string& boxId, int keptGold = 0) {
    // Only the first pack is considered, and the same index 0 is opened below. The kept gold
    // matters only for boxes sold for gold: at a price of 500 with 1000 kept, the purse must hold
    // 1500.
    const LootBox& box = *Database().LootBoxes().Find(boxId);
    const int price = box.lootboxPacks.front().price;
    if (box.requirementType == LootBoxRequirementType::RequireSoftCurrency
            ? Gold() < price + keptGold
            : !PlayerCurrency::HaveEnoughHardCurrency(price))
        return false;
    Service().OpenLootBox(boxId, 0, Merge, Refuse);
    return true;
}

void ClaimRewards() {
    for (const LootBox* box : Database().LootBoxes())
        if (box->isMassage && Prefs().ReadInt(box->massageStr) == 0)
            Buy(box->Id());

    // Fetched first, so that progress from the latest battle counts when the goals are compared.
    Service().GetAchievementList(GameInstance::OnGameServiceAchievementListResult, Refuse);
    for (const Achievement* goal : Database().Achievements())
        if (const auto mine = PlayerAchievement::TryGetData(goal->Id());
            mine && !mine->earned && mine->progress >= goal->targetAmount)
            Service().EarnAchievementReward(goal->Id(), GameInstance::OnGameServiceEarnAchievementResult, Refuse);
}

/// The best healer, then those who can go furthest; no hero twice.
PlayerItems ChooseParty() {
    auto heroes =
        Owned([](const PlayerItem& item) { return item.CharacterData() && !item.CharacterData()->isMaterial; });
    // Highest potential first, then most experience. The sort is stable, so full ties keep the
    // order from Owned and the same seed leads to the same party.
    std::ranges::stable_sort(heroes, std::greater(),
                             [](const Item& hero) { return std::pair(Potential(*hero), hero->exp); });
    // The first healer found is the best one, thanks to the sort. The rotation moves it to the
    // front and keeps the rest in order: A, B, H, C becomes H, A, B, C.
    if (const auto healer = std::ranges::find_if(heroes, IsHealer); healer != heroes.end())
        std::rotate(heroes.begin(), healer, healer + 1);

    PlayerItems party;
    // Heroes are told apart by their last form, so an evolved hero and a fresh copy of it count as
    // the same.
    std::set<const BaseActorItem*> taken;
    for (const Item& hero : heroes)
        if (party.size() < partySize && taken.insert(&LastForm(*hero->ActorItemData())).second)
            party.push_back(hero);
    return party;
}

void FormParty() {
    const PlayerItems party = ChooseParty();
    // Heroes who are about to leave give up their gear while the old formation still names them.
    // Afterwards Equip can hand it to others.
    for (const Item& hero : CurrentParty())
        if (std::ranges::find(party, hero) == party.end())
            for (const auto& [slot, piece] : hero->EquippedItems())
                Service().UnEquipItem(piece->id, Merge, Refuse);

    const auto me = Player::CurrentPlayer();
    for (const std::string& formation : {me->selectedFormation, me->selectedArenaFormation})
        for (int position = 0; position < std::ssize(party); ++position)
            if (const auto slot = PlayerFormation::TryGetData(formation, position);
                !slot || slot->itemId != party[position]->id)
                Service().SetFormation(party[position]->id, formation, position,
                                       GameInstance::OnGameServiceFormationListResult, Refuse);
}

/// One summon, if the party could use it.
bool Summon() {
    const PlayerItems party = CurrentParty();
    // With five places, the rare box is bought while fewer than four heroes can pass level 20.
    // After that, or when gems run short, only an incomplete party still gets the common box.
    const auto isRare = [](const Item& hero) { return Potential(*hero) > 20; };
    // The last place is left to the healer, who may well be a common one.
    if (std::ranges::count_if(party, isRare) < partySize - 1 && Buy("rare_hero_box"))
        return true;
    return party.size() < partySize && Buy("hero_box", pocketGold);
}

/// The materials, by definition, that the party's evolutions will take.
std::map<std::string, int> Reserved() {
    std::map<std::string, int> reserved;
    for (const Item& hero : CurrentParty())
        for (const auto& [dataId, amount] : hero->EvolveMaterials())
            reserved[dataId] += amount;
    return reserved;
}

PlayerItems Spare(const std::string& dataId) {
    return Owned([&](const PlayerItem& item) { return item.dataId == dataId && item.CanBeMaterial(); });
}

// All materials must be at hand beyond what is reserved before anything is sent: with 4 spare, 3
// reserved and 2 needed, it refuses, as 4 is less than 5. Heroes pass no reservation, since the
// reserved materials are meant for them.
bool Evolve(const PlayerItem& item, std::map<std::string, int> reserved = {}) {
    if (!item.CanEvolve() || Gold() < item.EvolvePrice())
        return false;
    ItemCounts materials;
    for (const auto& [dataId, amount] : item.EvolveMaterials()) {
        const PlayerItems spare = Spare(dataId);
        if (std::ssize(spare) < amount + reserved[dataId])
            return false;
        for (int index = 0; index < amount; ++index)
            materials.emplace_back(spare[index]->id, 1);
    }
    Service().EvolveItem(item.id, materials, Merge, Refuse);
    return true;
}

/// Feeds one of `food` to the least grown of `eaters`.
bool Feed(PlayerItems eaters, const PlayerItems& food) {
    std::erase_if(eaters, [](const Item& item) { return !item->CanLevelUp(); });
    if (eaters.empty() || food.empty())
        return false;
    // Picking the least experienced each time keeps the party level. If its fee cannot be paid, no
    // other is tried.
    const Item eater = std::ranges::min(eaters, {}, &PlayerItem::exp);
    if (Gold() < eater->LevelUpPrice())
        return false;
    Service().LevelUpItem(eater->id, {{food.front()->id, 1}}, Merge, Refuse);
    return true;
}

bool GrowHeroes() {
    const PlayerItems party = CurrentParty();
    // Stops at the first evolution that succeeds, as the party and the materials then have to be
    // read afresh.
    if (std::ranges::any_of(party, [](const Item& hero) { return Evolve(*hero); }))
        return true;
    // Characters that are flagged isNotLevelUp are no food.
    auto food = Owned([](const PlayerItem& item) {
        return item.CharacterData() && !item.CharacterData()->isNotLevelUp && item.CanBeMaterial();
    });
    std::erase_if(food, [reserved = Reserved()](const Item& item) mutable { return reserved[item->dataId]-- > 0; });
    return Feed(party, food);
}

/// How much stronger the piece makes the hero, as a share.
float Worth(const PlayerItem& piece, const PlayerItem& hero) {
    // Attack counts by whichever kind the hero is stronger in. With 100 physical and 40 magic
    // attack, a piece with 10 physical attack and a rate of 0.05 adds 0.10 + 0.05 = 0.15.
    const CalculationAttributes own = hero.Attributes(), added = piece.Attributes();
    const float attack =
        own.pAtk > own.mAtk ? added.pAtk / own.pAtk + added.pAtkRate : added.mAtk / own.mAtk + added.mAtkRate;
    // Weighs a point of defence as 4 hit points: on a hero with 500, a piece with 20 hit points
    // and 5 defence adds (20 + 4 * 5) / 500 = 0.08.
    constexpr float hpOfOneDefence = 4;
    const float toughness = (added.hp + hpOfOneDefence * (added.pDef + added.mDef)) / own.hp + added.hpRate;
    return attack + toughness + added.spd / own.spd + added.spdRate + (added.critChance + added.blockChance) / 2;
}

PlayerItems SpareGear() {
    return Owned([](const PlayerItem& item) { return item.EquipmentData() && item.CanBeMaterial(); });
}

bool Equip() {
    for (const Item& hero : CurrentParty()) {
        for (const Item& piece : SpareGear()) {
            const std::string& slot = piece->EquipmentData()->equippablePositions.front();
            // An empty slot gives null, which counts as worth 0 below.
            const Item worn = hero->EquippedItems()[slot];
            // Must be strictly better. If equal pieces were swapped, Equip could go on succeeding
            // and the loop in GrowParty would not end.
            if (Worth(*piece, *hero) > (worn ? Worth(*worn, *hero) : 0)) {
                Service().EquipItem(hero->id, piece->id, slot, Merge, Refuse);
                return true;
            }
        }
    }
    return false;
}

PlayerItems WornGear() {
    PlayerItems gear;
    for (const Item& hero : CurrentParty())
        for (const auto& [slot, piece] : hero->EquippedItems())
            gear.push_back(piece);
    return gear;
}

/// The price of the evolutions that are near.
int SavedGold() {
    // An evolution counts as near from one level below the cap: with a cap of 20, from level 19
    // on. One such hero with a price of 2000 raises the sum kept to 3000.
    int gold = pocketGold;
    for (const Item& hero : CurrentParty())
        if (hero->EvolveItem() && hero->Level() >= hero->MaxLevel() - 1)
            gold += hero->EvolvePrice();
    return gold;
}

bool GrowGear() {
    const PlayerItems gear = WornGear();
    const auto evolve = [](const Item& piece) {
        // Gear evolves only from gold beyond the savings, and only with materials that the heroes'
        // evolutions leave over.
        return Gold() >= SavedGold() + piece->EvolvePrice() && Evolve(*piece, Reserved());
    };
    return Equip() || std::ranges::any_of(gear, evolve) || Feed(gear, SpareGear());
}

/// Gems go to equipment once the party is complete, and gold to what holds the party back.
bool Shop() {
    const PlayerItems party = CurrentParty();
    // Until the party is complete, Summon decides what is bought.
    if (party.size() < partySize)
        return false;
    // The price of a hero box is the threshold, though equipment is what gets bought. Gold is not
    // touched on this path, even if the purchase fails.
    if (PlayerCurrency::HaveEnoughHardCurrency(Database().LootBoxes().Find("rare_hero_box")->lootboxPacks[0].price))
        return Buy("rare_equipment_box");

    if (const BaseItem* wanted = MissingMaterial())
        return Buy(wanted->isNotLevelUp ? "material_box" : "star_box", SavedGold());
    // Five heroes times two of the three slots: fewer than 10 worn pieces count as bare, and
    // equipment then comes before food for levels.
    const bool isBare = WornGear().size() < partySize * (std::size(gearSlots) - 1);
    const bool canGrow = std::ranges::any_of(party, &PlayerItem::CanLevelUp);
    return Buy(canGrow && !isBare ? "star_box" : "equipment_box", SavedGold());
}

}  // namespace

PlayerItems CurrentParty() {
    PlayerItems party;
    for (const auto& slot : BaseGamePlayManager::SelectedSlots(EBattleType::Stage))
        party.push_back(PlayerItem::FindData(slot->itemId));
    return party;
}

// Returns the first shortage in party order. Each hero is judged alone: if two heroes need 2 of a
// material and 2 are spare, nothing is missing.
const BaseItem* MissingMaterial() {
    for (const Item& hero : CurrentParty())
        for (const auto& [dataId, amount] : hero->EvolveMaterials())
            if (hero->CanEvolve() && std::ssize(Spare(dataId)) < amount)
                return Database().Items().Find(dataId);
    return nullptr;
}

// Rewards come first so that they can be spent at once. The party is formed again before each
// summon, so that a new hero can take a place. In the last loop any success starts over with the
// heroes, which puts them ahead of gear and gear ahead of the shop; heroes from boxes bought there
// join the party only at the next call.
void GrowParty() {
    ClaimRewards();
    do
        FormParty();
    while (Summon());
    while (GrowHeroes() || GrowGear() || Shop())
        continue;
}

}  // namespace quarn
