/*
 * Plays the item pages (levelling, evolving, equipping, selling and turning the model) and checks
 * what they show against the player's stored items and gold. Tests first set the stage with Grant
 * and SetGold, which go through the game service, then tap through a page and read both its
 * widgets and the records. The level-up preview is read before Confirm, because a successful one
 * clears it.
 */
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/text/number_text.h"
#include "engine/ui/text.h"
#include "instance/game_instance.h"
#include "screens/cards/ui_currency.h"
#include "screens/cards/ui_item_list.h"
#include "screens/cards/ui_item_list_filter.h"
#include "screens/cards/ui_level.h"
#include "support/game/balances.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

/// The shipped pages. Amounts come from the definitions, so that balancing the game changes nothing here.
class ItemPages : public GameTest {
protected:
    void SetUp() override { Play("# include new_guest"); }

    static void Grant(const std::string& dataId, int amount = 1) {
        GameInstance::GameService().OpenItemRewerd2({{Database().Items().Find(dataId), amount}});
    }
    // The service takes a difference, which may be negative: with 500 gold held, SetGold(200)
    // sends -300.
    static void SetGold(int amount) { GameInstance::GameService().OpenSoftCurrentRewerd(amount - Gold()); }
    static PlayerItems Owned(const std::string& dataId) {
        return CachedItemsWhere([&](const PlayerItem& item) { return item.dataId == dataId; });
    }

    /// Taps the card at that place in a page's grid.
    void TapCard(const std::string& page, int index) {
        // The wait comes before the position is read, so the tap goes where the card stands by
        // then.
        player->Wait(0.4);
        player->Tap(Rect::Of(Stock(page).UIEntries().at(index).ui->Self()).ScreenPosition());
    }
    UIItemList& Stock(const std::string& page) { return Get<UIItemList>(page + "/Stock"); }
    int Shown(const std::string& path) { return Get<UICurrency>(path).data->amount; }
};

TEST_F(ItemPages, ALevelUpCostsAndGivesWhatItsPreviewSaid) {
    Grant("exp_medium", 11);
    Grant("essence_fire");
    Play("tap Heroes\ntap knight\ntap Level Up");
    EXPECT_EQ(Stock("LevelUpPage").UIEntries().size(), 11 + Owned("exp_small").size());
    // Eleven taps choose ten cards, as the last finds the choice full; tapping the first again
    // takes it back. That leaves nine to pay for, and two of the eleven items remain after
    // confirming.
    for (int card = 0; card < 11; ++card)
        TapCard("LevelUpPage", card);
    TapCard("LevelUpPage", 0);
    const int price = Shown("LevelUpPage/Price");
    const int exp = Get<UIItem>("LevelUpPage/After").data->exp;
    EXPECT_EQ(price, 9 * Owned("knight")[0]->LevelUpPrice());

    // One gold short must be refused and use up nothing; the exact price must pass and leave 0.
    SetGold(price - 1);
    Play("tap Confirm\nexpect Not enough\ntap OK");
    EXPECT_EQ(Owned("exp_medium").size(), 11u);

    SetGold(price);
    Play("tap Confirm\nuntil 5 Level Up!\nuntil 2 OK\ntap OK");
    EXPECT_EQ(std::tuple(Gold(), Owned("knight")[0]->exp, Owned("exp_medium").size()), std::tuple(0, exp, 2u));
    EXPECT_EQ(Shown("LevelUpPage/Price"), 0);
    EXPECT_TRUE(Get<UIItemList>("LevelUpPage/Chosen").UIEntries().empty());
}

TEST_F(ItemPages, TheLevelUpAnimationCanBeSkippedAndNeedsAGain) {
    Play("tap Heroes\ntap knight\ntap Level Up\ntap Confirm");
    EXPECT_FALSE(Find("LevelUpPage/Growth").IsActive());

    TapCard("LevelUpPage", 0);
    // The tap at 20 700 cuts the animation short, so OK is there after 0.3 seconds. The further 3
    // seconds show that nothing still running moves the bar off the final level.
    Play("tap Confirm\ntap 20 700\nwait 0.3\nexpect OK\nwait 3");
    const auto& bar = Get<UILevel>("LevelUpPage/Growth/Level");
    EXPECT_EQ(std::pair(bar.level, bar.collectExp),
              std::pair(Owned("knight")[0]->Level(), Owned("knight")[0]->CollectExp()));
}

TEST_F(ItemPages, AnEvolutionNeedsItsMaterialsAndLeavesOnlyTheNextRecipe) {
    SetGold(1'000'000);
    Grant("iron_sword");
    // The id survives the evolution while dataId changes, so the item is looked up by id from here
    // on.
    const std::string id = Owned("iron_sword")[0]->id;
    // Feeds the sword one fresh copy at a time until it reaches its maximum level; the limit of
    // 100 ends the loop if it never does.
    for (int meal = 0; meal < 100 && !PlayerItem::FindData(id)->IsReachMaxLevel(); ++meal) {
        Grant("iron_sword");
        const auto food =
            CachedItemsWhere([&](const PlayerItem& item) { return item.dataId == "iron_sword" && item.id != id; });
        // The callback passes on the items and the currencies itself, since this call does not go
        // through a page.
        GameInstance::GameService().LevelUpItem(id, {{food[0]->id, 1}}, [](const ItemResult& result) {
            GameInstance::OnGameServiceItemResult(result);
            PlayerCurrency::SetDataRange(result.updateCurrencies);
        });
    }
    const auto [material, needed] = PlayerItem::FindData(id)->EvolveMaterials().at(0);
    const std::string amount = "EvolvePage/Required/Content/" + material + "/Amount";
    Play("tap Equipment\ntap Evolve\ntap Confirm\nexpect Not enough\ntap OK\ntap Back");

    Grant(material, needed + 2);
    const int gold = Gold(), price = PlayerItem::FindData(id)->EvolvePrice();
    Play("tap Evolve");
    EXPECT_EQ(Get<Text>(amount).Value(), N0(needed) + "/" + N0(needed));
    // The page has chosen the needed cards itself, so index needed is the first one left. With
    // needed at 3, five were granted, cards 0 to 2 are chosen and this tap makes it 4/3.
    // Confirming still uses 3, which leaves 2.
    TapCard("EvolvePage", needed);
    EXPECT_EQ(Get<Text>(amount).Value(), N0(needed + 1) + "/" + N0(needed));
    EXPECT_EQ(Get<UIItemList>("EvolvePage/Required").FindListItem(material)->SelectedAmount(), needed + 1);

    Play("tap Confirm\nuntil 5 Evolved!");
    const auto evolved = PlayerItem::FindData(id);
    EXPECT_EQ(std::tuple(evolved->dataId, Gold(), Owned(material).size()), std::tuple("steel_sword", gold - price, 2u));
    EXPECT_EQ(Get<UIItemList>("EvolvePage/Required").UIEntries().size(), evolved->EvolveMaterials().size());
    Play("until 1 OK\ntap OK\nuntil 1 Steel Sword");
    EXPECT_FALSE(Find("EvolvePage").IsActive());
}

TEST_F(ItemPages, APieceGoesOnlyIntoItsOwnSlot) {
    Play("tap Heroes\ntap knight\ntap Equip\ntap WeaponSlot\ntap leather_vest\ntap WeaponSlot\ntap OK");
    EXPECT_TRUE(Owned("knight")[0]->EquippedItems().empty());
    Play("tap leather_vest\ntap ArmorSlot");
    EXPECT_EQ(Get<UIItem>("ArmorSlot").data, Owned("leather_vest")[0]);
    Play("tap ArmorSlot");
    EXPECT_TRUE(Get<UIItem>("ArmorSlot").IsEmpty());
    EXPECT_TRUE(Owned("knight")[0]->EquippedItems().empty());
}

TEST_F(ItemPages, ASalePaysItsTotalAndTheLargeCardComesBack) {
    Grant("iron_sword");
    const int gold = Gold(), total = Owned("iron_sword")[0]->SellPrice() + Owned("leather_vest")[0]->SellPrice();
    // The vest is already chosen when the selling page opens from it, so only iron_sword needs a
    // tap there.
    Play("tap Equipment\ntap leather_vest\ntap leather_vest\ntap Sell\ntap iron_sword");
    EXPECT_EQ(Shown("SellEquipmentPage/Total"), total);
    Play("tap Confirm\ntap Confirm\nuntil 1 Nothing to sell\ntap Back\nuntil 1 You have no equipment");
    EXPECT_EQ(Gold(), gold + total);
    EXPECT_FALSE(Find("EquipmentPage/Details").IsActive());

    Grant("oak_staff");
    Play("tap Back\ntap Equipment\nuntil 1 Oak Staff");
}

TEST_F(ItemPages, ADragTurnsTheModelUntilAnotherIsChosen) {
    Play("tap Heroes\nwait 0.5");
    const Object& table = Find("HeroesPage/Turntable");
    const Vec3 front = table.Forward();
    const Vec2 middle = Rect::Of(Find("HeroesPage/Model")).ScreenPosition();
    player->Drag(middle, middle + Vec2(80, 0));
    EXPECT_GT(table.Forward().x, front.x + 0.5f);
    Play("tap ranger\nwait 0.1");
    // A dot product near 1 means the table faces its first direction again; the single child below
    // means the former model is gone.
    EXPECT_NEAR(glm::dot(table.Forward(), front), 1, 1e-4);
    EXPECT_EQ(table.Children().size(), 1u);
}

}  // namespace
}  // namespace quarn
