/*
 * Plays the codex pages as a new guest and checks which items a shelf lists, how the details panel
 * follows the selection, and when locks and rewards change. Tests reach a shelf through its name
 * plus "Shelf", set its flags, then show it or tap its tab so that the flags take effect. The last
 * test runs on the web fixture, where the service refuses the grant.
 */
#include "core/definitions/game_database.h"
#include "instance/game_instance.h"
#include "screens/cards/ui_item.h"
#include "screens/codex/ui_unlock_item.h"
#include "screens/codex/ui_unlock_item_manager.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class Codex : public GameTest {
protected:
    void SetUp() override { Play("# include new_guest\ntap CodexButton"); }

    UIItem& Details() { return Get<UIItem>("CodexDetails"); }
    UIUnlockItemManager& Shelf(const std::string& name) { return Get<UIUnlockItemManager>(name + "Shelf"); }
};

TEST_F(Codex, ListsCharactersThenEquipmentOfExactlyItsCategories) {
    auto& items = Content::Current().Find<GameDatabase>("game")->items;
    // A null entry stands first, and the list must come out without it. Of the seven items, knight
    // drops out because "fire" differs in case, and bear and iron_sword because Acc counts here
    // for equipment and Fire for characters.
    items = {nullptr};
    for (const auto& [id, category] : {std::pair{"copper_ring", "Acc"},
                                       {"reaper", "Dark"},
                                       {"knight", "fire"},
                                       {"imp", "Fire"},
                                       {"bear", "Acc"},
                                       {"iron_sword", "Fire"},
                                       {"warlock", "Dark"}}) {
        BaseItem* item = Content::Current().Find<BaseItem>(id);
        item->category = category;
        items.push_back(item);
    }
    auto& page = Shelf("Fire");
    page.isDark = page.isAcc = page.showEquipment = true;
    const auto listed = [&] {
        // Showing again before each reading applies the flags changed since the last one.
        page.Show();
        std::vector<std::string> ids;
        for (const auto& entry : page.uiUnlockItemList->UIEntries())
            ids.push_back(entry.id);
        return ids;
    };

    EXPECT_THAT(listed(), ElementsAre("reaper", "imp", "warlock", "copper_ring"));
    page.showCharacter = false;
    EXPECT_THAT(listed(), ElementsAre("copper_ring"));
}

TEST_F(Codex, TheDetailsFollowTheSelectionAndReturnAfterAnEmptyPage) {
    // Without characters the Dark shelf has nothing to list, so the details must hide.
    Shelf("Dark").showCharacter = false;
    Play("tap DarkTab\nuntil 1 Nothing of this kind");
    EXPECT_FALSE(Details().IsVisible());

    Play("tap WeaponTab\ntap WeaponShelf/Entry");
    EXPECT_TRUE(Details().IsVisible());
    EXPECT_EQ(Details().data->dataId, "iron_sword");
    EXPECT_TRUE(Shelf("Weapon").uiUnlockItemList->FindListItem("iron_sword")->Selected());
    Play("tap Oak Staff");
    EXPECT_EQ(Details().data->dataId, "oak_staff");

    Shelf("Wind").dontSelectFirstEntryOnShow = true;
    Play("tap WindTab");
    EXPECT_TRUE(Details().IsEmpty());
}

TEST_F(Codex, AnItemIsUnlockedWithoutANewLogin) {
    const auto isLocked = [&] {
        return Shelf("Dark").uiUnlockItemList->FindListItem("warlock")->lockObject->IsActive();
    };
    Play("tap DarkTab");
    EXPECT_TRUE(isLocked());
    EXPECT_FALSE(Details().rewerdBtn->IsActive());

    GameInstance::GameService().OpenItemRewerd2({{Database().Items().Find("warlock"), 1}});
    // Leaving and reopening the codex shows the shelf afresh; isLocked looks the entry up each
    // time instead of keeping one from the earlier showing.
    Play("tap Back\ntap CodexButton\ntap DarkTab\ntap Collect\nexpect 수집 보상 획득");
    EXPECT_FALSE(isLocked());
}

using CodexOnTheWeb = WebGameTest;

TEST_F(CodexOnTheWeb, KeepsARewardThatTheServiceCannotGrant) {
    LogRecorder log;
    Play("# include new_guest\ntap CodexButton\nwait 0.5\ntap Collect");
    EXPECT_TRUE(log.Has("ERROR_NOT_AVAILABLE"));
    // The refusal must leave no Knight key in the preferences.
    EXPECT_FALSE(Prefs().Has("Knight"));
}

}  // namespace
}  // namespace quarn
