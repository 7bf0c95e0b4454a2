// Stacks, level-up, evolution, sale, equipment and formations.
#include <climits>

#include "service/local/inventory.h"
#include "service/local/local_back_end.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST_P(LocalBackEnd, FillsStacksBeforeItMakesNewOnes) {
    struct Potion : BaseItem {
        const char* ClassName() const override { return "Potion"; }
    } potion;
    potion.name = "potion";
    potion.maxStack = 99;
    Rules().items.push_back(&potion);
    Rules().Setup();
    const auto amounts = [&] {
        std::vector<int> all;
        for (const auto& stack : Owned("potion"))
            all.push_back(stack->amount);
        return all;
    };

    // The 40 open a first stack. Of the 250, 59 fill it to 99, another 99 make a full stack and 92
    // remain. The null item is skipped without stopping the rest.
    service->OpenItemRewerd2({{&potion, 40}, {nullptr, 1}, {&potion, 250}});
    EXPECT_THAT(amounts(), ElementsAre(99, 99, 92));
    // The client's own copy has to follow the store without a reload.
    EXPECT_EQ(PlayerItem::FindData(IdOf("potion"))->amount, 99);

    Inventory inventory(Store(), Player::CurrentPlayerId());
    Inventory::Plan plan, tooMuch;
    // The stacks hold 290, so 291 is refused as a whole rather than partly planned. The failed
    // attempts get a plan of their own, so that nothing from them can reach the one stored below.
    EXPECT_FALSE(inventory.UseItems("potion", 291, tooMuch, {}));
    EXPECT_FALSE(inventory.UseItems("knight", 1, tooMuch, {.conditionCanSell = true}));
    // UseItems only fills the plan; the stacks change when Store is called. The 100 use up the
    // first stack of 99 and take 1 from the second, leaving 98 and 92.
    ASSERT_TRUE(inventory.UseItems("potion", 100, plan, {.conditionCanSell = true}));
    InventoryChanges changes;
    inventory.Store(plan, changes);
    EXPECT_THAT(amounts(), ElementsAre(98, 92));
}

TEST_P(LocalBackEnd, FeedsOnlySpareItemsOfThePlayer) {
    // This slime belongs to the first player, because it is given before the second one enters.
    const auto foreign = Give("slime", 1)[0];
    Enter(Ask(&Service::GuestLogin, "another device"));
    const auto slimes = Give("slime", 4);
    const auto& target = slimes[0].first;
    // Only two entries count. Five of slimes[1] are asked for but one exists, and its repetition
    // adds nothing. The target itself, a negative amount, the knight in the formation, another
    // player's item and an unknown id are passed over without an error. The two slimes give 50
    // experience each and cost 10 gold each.
    const ItemCounts materials{{slimes[1].first, 5}, slimes[1], slimes[0],      {slimes[2].first, -3},
                               {IdOf("knight"), 1},  foreign,   {"nothing", 1}, slimes[3]};

    const auto result = Ask(&Service::LevelUpItem, target, materials);
    EXPECT_THAT(result.deleteItemIds, ElementsAre(slimes[1].first, slimes[3].first));
    ASSERT_EQ(result.updateItems.size(), 1u);
    EXPECT_EQ(Owned("slime").at(0)->exp, 100);
    EXPECT_EQ(Balance("GOLD"), 980);

    EXPECT_EQ(Ask(&Service::LevelUpItem, foreign.first, ItemCounts{}).error, Code::INVALID_PLAYER_ITEM_DATA);
    // The negative reward brings 980 down to 9, one less than a single slime costs. The refusal
    // must leave the material untouched, so the target and slimes[2] are still there afterwards.
    service->OpenSoftCurrentRewerd(-971);
    EXPECT_EQ(Ask(&Service::LevelUpItem, target, ItemCounts{slimes[2]}).error, Code::NOT_ENOUGH_SOFT_CURRENCY);
    EXPECT_EQ(Owned("slime").size(), 2u);
}

TEST_P(LocalBackEnd, EvolvesForItsPriceAndNoMoreThanItsRecipe) {
    const auto knight = IdOf("knight");
    const auto slimes = Give("slime", 3);
    // The materials would be enough here; the knight's level is what is missing, and the next call
    // raises it.
    EXPECT_EQ(Ask(&Service::EvolveItem, knight, slimes).error, Code::CANNOT_EVOLVE);
    Ask(&Service::LevelUpItem, knight, Give("slime", 4));
    // The recipe takes two slimes, and naming the same one twice counts it once.
    EXPECT_EQ(Ask(&Service::EvolveItem, knight, ItemCounts{slimes[0], slimes[0]}).error, Code::NOT_ENOUGH_ITEMS);
    // This leaves the gold one short of the price. The call below offers no materials and still
    // reports the gold, so the price is checked before the recipe. Adding 1 then meets the price
    // exactly and ends at 0.
    service->OpenSoftCurrentRewerd(-761);
    EXPECT_EQ(Ask(&Service::EvolveItem, knight, ItemCounts{}).error, Code::NOT_ENOUGH_SOFT_CURRENCY);

    service->OpenSoftCurrentRewerd(1);
    // Three slimes are offered and the first two are used; the third is kept. The evolved
    // character keeps its id, so references to it by id still hold.
    EXPECT_THAT(Ask(&Service::EvolveItem, knight, slimes).deleteItemIds, ElementsAre(slimes[0].first, slimes[1].first));
    EXPECT_EQ(IdOf("paladin"), knight);
    EXPECT_EQ(Balance("GOLD"), 0);
}

TEST_P(LocalBackEnd, SellsWhatIsNotInUseAndNeverWraps) {
    // The sword is put on first so that the sale has an equipped piece to pass over, as it also
    // does with the knight, who stands in a formation. The slime named twice is sold once, for 30
    // gold.
    PlayerItem::SetDataRange(Ask(&Service::EquipItem, IdOf("knight"), IdOf("sword"), "Weapon").updateItems);
    const auto slimes = Give("slime", 2);
    const auto sale =
        Ask(&Service::SellItems, ItemCounts{{IdOf("sword"), 1}, {IdOf("knight"), 1}, slimes[0], slimes[0]});
    EXPECT_THAT(sale.deleteItemIds, ElementsAre(slimes[0].first));
    EXPECT_EQ(Balance("GOLD"), 1030);

    // Sums stop at INT_MAX instead of overflowing, which for a signed int would be undefined
    // behaviour. Gold is tried with a reward and a sale, experience with a win that adds 10 to
    // INT_MAX - 1.
    service->OpenSoftCurrentRewerd(INT_MAX);
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount, INT_MAX);
    Ask(&Service::SellItems, slimes);
    const auto veteran = StoredPlayer();
    veteran->exp = INT_MAX - 1;
    Store().Update(*veteran);
    EXPECT_EQ(WinStage().player->exp, INT_MAX);
    EXPECT_EQ(Balance("GOLD"), INT_MAX);
}

TEST_P(LocalBackEnd, KeepsOnePieceToAPosition) {
    const auto knight = IdOf("knight"), first = IdOf("sword"), second = Give("sword", 1)[0].first;
    EXPECT_EQ(Ask(&Service::EquipItem, knight, "nothing", "Weapon").error, Code::INVALID_PLAYER_ITEM_DATA);
    // A sword cannot carry equipment, and the position name is matched by case, so "weapon" is not
    // "Weapon".
    EXPECT_EQ(Ask(&Service::EquipItem, first, second, "Weapon").error, Code::INVALID_ITEM_DATA);
    EXPECT_EQ(Ask(&Service::EquipItem, knight, first, "weapon").error, Code::INVALID_EQUIP_POSITION);

    Ask(&Service::EquipItem, knight, first, "Weapon");
    // The place is freed and taken again by the same piece.
    const auto again = Ask(&Service::EquipItem, knight, first, "Weapon").updateItems;
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->equipItemId, "");
    EXPECT_EQ(again[1]->equipItemId, knight);
    // Putting on another sword frees the one that held the position, and the answer must include
    // it so that the client can clear it too.
    EXPECT_EQ(Ask(&Service::EquipItem, knight, second, "Weapon").updateItems.at(0)->id, first);
    Ask(&Service::EquipItem, knight, second, "Weapon");
    EXPECT_EQ(Owned("sword")[0]->equipItemId, "");
    EXPECT_EQ(Owned("sword")[1]->equipItemId, knight);
    Ask(&Service::UnEquipItem, second);
    EXPECT_EQ(Owned("sword")[1]->equipPosition, "");
}

TEST_P(LocalBackEnd, PlacesCharactersWithASwap) {
    const std::string knight = IdOf("knight"), cleric = IdOf("cleric"), slime = Give("slime", 1)[0].first;
    // The answer may hold slots of other formations, so only those of STAGE_FORMATION_A are
    // collected, in the order they come.
    const auto place = [&](const std::string& id, int position) {
        std::vector<std::string> party;
        for (const auto& slot : Ask(&Service::SetFormation, id, "STAGE_FORMATION_A", position).list)
            if (slot->dataId == "STAGE_FORMATION_A")
                party.push_back(slot->itemId);
        return party;
    };
    // The knight starts at 0 and the cleric at 1, so moving the knight to 1 swaps them, and
    // repeating the move changes nothing. A move to the unused slot 2 leaves an empty slot behind.
    // The slime comes from outside the party and simply replaces the cleric, and an empty id
    // clears a slot.
    EXPECT_THAT(place(knight, 1), ElementsAre(cleric, knight));
    EXPECT_THAT(place(knight, 1), ElementsAre(cleric, knight));
    EXPECT_THAT(place(knight, 2), ElementsAre(cleric, "", knight));
    EXPECT_THAT(place(slime, 0), ElementsAre(slime, "", knight));
    EXPECT_THAT(place("", 2), ElementsAre(slime, "", ""));
    EXPECT_EQ(Ask(&Service::SetFormation, IdOf("sword"), "STAGE_FORMATION_A", 0).error, Code::INVALID_ITEM_DATA);

    EXPECT_EQ(Ask(&Service::SelectFormation, "Z", EFormationType::Stage).error, Code::INVALID_FORMATION_DATA);
    // Selecting a stage formation afterwards must not disturb the arena choice.
    Ask(&Service::SelectFormation, "ARENA_FORMATION_B", EFormationType::Arena);
    Ask(&Service::SelectFormation, "STAGE_FORMATION_C", EFormationType::Stage);
    EXPECT_EQ(StoredPlayer()->selectedArenaFormation, "ARENA_FORMATION_B");
    // Nobody has been placed in STAGE_FORMATION_C, so the win has no one to share experience among
    // and must report 0.
    EXPECT_EQ(WinStage().rewardCharacterExp, 0);

    Enter(Ask(&Service::GuestLogin, "another device"));
    EXPECT_EQ(Ask(&Service::SetFormation, knight, "STAGE_FORMATION_A", 0).error, Code::INVALID_PLAYER_ITEM_DATA);
}

TEST_P(LocalBackEnd, MovesACharacterWhoStandsTwiceFromOneOfTheSlots) {
    const std::string knight = IdOf("knight");
    // The knight already stands at 0, so this direct insert gives him a second slot.
    Store().Insert(PlayerFormation{
        .playerId = Player::CurrentPlayerId(), .dataId = "STAGE_FORMATION_A", .position = 2, .itemId = knight});

    std::vector<int> positions;
    for (const auto& slot : Ask(&Service::SetFormation, knight, "STAGE_FORMATION_A", 3).list)
        if (slot->dataId == "STAGE_FORMATION_A" && slot->itemId == knight)
            positions.push_back(slot->position);
    // The move to 3 clears just one of the two old slots. Which one depends on the store: the
    // document store clears 0 and leaves 2, the other does the reverse.
    EXPECT_THAT(positions, ElementsAre(Either(0, 2), 3));
}

}  // namespace
}  // namespace quarn
