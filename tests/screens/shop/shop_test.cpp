/*
 * Opens loot boxes and checks which boxes and packages the shop lists. What appears depends on a
 * page's category flags and on the available offers in GameInstance, so tests change these first
 * and then show the page again. Results are read from the listed ids, the player's items and the
 * balances.
 */
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/text/number_text.h"
#include "instance/game_instance.h"
#include "screens/shop/ui_iap_package.h"
#include "screens/shop/ui_iap_package_manager.h"
#include "screens/shop/ui_loot_box.h"
#include "screens/shop/ui_loot_box_manager.h"
#include "support/game/balances.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class Shops : public GameTest {
protected:
    void SetUp() override { Play("# include new_guest"); }

    template <class List>
    std::vector<std::string> Listed(const std::string& name) {
        std::vector<std::string> ids;
        for (const auto& entry : Get<List>(name).UIEntries())
            ids.push_back(entry.id);
        return ids;
    }

    // Works only for a box that the page lists at that moment.
    UILootBox& Box(const std::string& id) { return *Get<UILootBoxList>("HeroBoxes").FindListItem(id); }
    /// Prices come from the definitions, so that balancing the game changes nothing here.
    static const LootBoxPack& Pack(const std::string& boxId, int index) {
        return Database().LootBoxes().Find(boxId)->lootboxPacks.at(index);
    }
};

TEST_F(Shops, ABoxPageListsWhatIsOnOfferInItsFirstCategory) {
    Play("tap SummonButton");
    auto& page = Get<UILootBoxManager>("HeroBoxes");
    page.isCharacter = false;
    // Two categories are switched on, but the page lists the first one only.
    page.isItem = page.isGold = true;
    std::erase(GameInstance::AvailableLootBoxes(), "equipment_box");
    page.Show();
    EXPECT_THAT(Listed<UILootBoxList>("HeroBoxes"), ElementsAre("rare_equipment_box"));

    GameInstance::AvailableLootBoxes().clear();
    Play("tap Back\ntap SummonButton\nuntil 1 Nothing is on offer");
}

TEST_F(Shops, APackIsOpenedAtExactlyItsPriceAndAnUnknownPackIsTheFirst) {
    Play("tap SummonButton");
    const int gems = Gems(), price = Pack("rare_hero_box", 0).price;
    const std::size_t items = PlayerItem::DataMap().size();
    LogRecorder log;
    // Only the local record is set, so the attempt must fail before an OpenLootBox call goes out.
    // The service still counts from its own balance: with 1000 gems and a price of 300, the two
    // openings below leave 400.
    PlayerCurrency::HardCurrency()->amount = price - 1;
    Box("rare_hero_box").OnClickOpen(0);
    EXPECT_TRUE(log.Has("ERROR_NOT_ENOUGH_HARD_CURRENCY"));
    EXPECT_FALSE(log.Has("OpenLootBox"));

    PlayerCurrency::HardCurrency()->amount = price;
    // Neither 5 nor -1 is a pack, so each opens pack 0 at its price.
    Box("rare_hero_box").OnClickOpen(5);
    Box("rare_hero_box").OnClickOpen(-1);
    EXPECT_EQ(Gems(), gems - 2 * price);
    EXPECT_EQ(PlayerItem::DataMap().size(), items + 2 * Pack("rare_hero_box", 0).openAmount);
}

TEST_F(Shops, ATenDrawRevealsItsItemsOneByOneBeforeTheDialog) {
    const LootBoxPack& ten = Pack("equipment_box", 1);
    GameInstance::GameService().OpenSoftCurrentRewerd(ten.price);
    const int gold = Gold();
    Play("tap SummonButton\ntap EquipmentBoxesTab\ntap EquipmentBoxes/Ten");
    int reveals = 0;
    // Twice the expected number bounds the loop, so a reveal that stays open ends in a wrong count
    // instead of an endless run.
    for (; reveals < 2 * ten.openAmount && Find("Reveal").IsActive(); ++reveals)
        Play("tap Reveal/Next");
    EXPECT_EQ(reveals, ten.openAmount);
    Play("until 1 Rewards\ntap OK\nexpect " + N0(gold - ten.price));
}

TEST_F(Shops, AOneTimeBoxPaysOnceAndIsGoneAtTheNextShowing) {
    Play("tap SummonButton");
    auto& page = Get<UILootBoxManager>("HeroBoxes");
    page.isCharacter = false;
    page.isCoupon = true;
    page.Show();
    const std::size_t items = PlayerItem::DataMap().size();
    // The box is still on the page after the first opening, so the second tap reaches it and must
    // be turned down; the item count grows by one, not two.
    Play("tap HeroBoxes/One\nuntil 3 Rewards\ntap OK\ntap HeroBoxes/One\nexpect 이미 획득했습니다");
    EXPECT_EQ(PlayerItem::DataMap().size(), items + 1);
    page.Show();
    EXPECT_THAT(Listed<UILootBoxList>("HeroBoxes"), testing::IsEmpty());
}

TEST_F(Shops, ASettingsKeyHidesABundleButNeverAGemPack) {
    // Both packages get the same settings key, which is then set to 1. Only the bundle disappears;
    // gems_pouch stays listed, while gems_chest goes because it is no longer available.
    for (IapPackage* package : Content::Current().All<IapPackage>())
        if (package->Id() == "bundle_growth" || package->Id() == "gems_pouch")
            package->limitedStr = "bought";
    Prefs().WriteInt("bought", 1);
    std::erase(GameInstance::AvailableIapPackages(), "gems_chest");

    Play("tap ShopButton");
    EXPECT_THAT(Listed<UIIapPackageList>("Bundles"), ElementsAre("bundle_adventurer", "bundle_dragon"));
    Get<UIIapPackageManager>("Bundles").isGem = true;
    Play("tap Back\ntap ShopButton");
    EXPECT_THAT(Listed<UIIapPackageList>("Bundles"), ElementsAre("gems_handful", "gems_pouch"));
}

}  // namespace
}  // namespace quarn
