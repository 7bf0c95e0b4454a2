#include <set>

#include "core/definitions/game_database.h"
#include "core/records/player_item.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

/// What the loader cannot know to be a mistake.
class ShippedDefinitions : public GameTest {
protected:
    ShippedDefinitions() { Start(); }

    template <class T>
    void ExpectAllListed(const IdMap<T>& map) {
        for (const T* definition : Content::Current().All<T>())
            EXPECT_EQ(map.Find(definition->Id()), definition) << definition->name << " is not listed in game.xml";
    }
};

TEST_F(ShippedDefinitions, AreAllInTheGame) {
    ExpectAllListed(Database().Items());
    ExpectAllListed(Database().Stages());
    ExpectAllListed(Database().LootBoxes());
    ExpectAllListed(Database().IapPackages());
    ExpectAllListed(Database().Achievements());

    std::vector<const BaseStage*> open = Database().unlockStages;
    for (std::size_t i = 0; i < open.size(); ++i)
        for (const BaseStage* next : open[i]->unlockStages)
            if (!std::ranges::count(open, next))
                open.push_back(next);
    EXPECT_EQ(open.size(), Database().Stages().size()) << "a stage can never be opened";
}

TEST_F(ShippedDefinitions, NoTwoItemsShareACodexFlag) {
    std::set<std::string> titles;
    for (const BaseItem* item : Database().Items())
        EXPECT_TRUE(titles.insert(item->title).second) << item->title;
}

TEST_F(ShippedDefinitions, NoBoxSellsForMoreGoldThanItCosts) {
    for (const LootBox* box : Database().LootBoxes()) {
        if (box->requirementType != LootBoxRequirementType::RequireSoftCurrency || box->isMassage || box->isCoupon)
            continue;
        for (const LootBoxReward& reward : box->lootboxRewards) {
            PlayerItem drawn;
            drawn.dataId = reward.Id();
            for (const LootBoxPack& pack : box->lootboxPacks)
                EXPECT_LT(drawn.SellPrice() * reward.Amount() * pack.openAmount, pack.price) << box->name;
        }
    }
}

}  // namespace
}  // namespace quarn
