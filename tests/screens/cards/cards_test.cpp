/*
 * Tests the widgets that show items, stats, skills, stages and stamina, each in a small scene
 * written as XML and without playing the game. The fixture defines a tiny database, and Load sets
 * the widgets beside a game instance with its dialogs. A test then hands records to a widget, runs
 * frames where the widget refreshes itself, and reads texts and visibility back. The codex tests
 * go further and claim a reward from the service, also where it cannot be paid or saved.
 */
#include "app/component_types.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "harness/full_disk.h"
#include "instance/game_instance.h"
#include "screens/cards/ui_attributes.h"
#include "screens/cards/ui_item_list.h"
#include "screens/cards/ui_item_list_filter.h"
#include "screens/cards/ui_level.h"
#include "screens/cards/ui_skill.h"
#include "screens/cards/ui_stamina.h"
#include "screens/items/anim_items_rewarding.h"
#include "screens/stages/ui_stage.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Nothing is checked here: tests pass an empty id or an unknown dataId on purpose to see how a
// widget copes.
std::shared_ptr<PlayerItem> Item(std::string id, std::string dataId, int amount = 1) {
    auto item = std::make_shared<PlayerItem>();
    item->id = id;
    item->dataId = dataId;
    item->amount = amount;
    return item;
}

class Cards : public EngineTest {
protected:
    Cards() {
        // The types have to be registered before any XML that names them is read.
        RegisterAllTypes();
        engine->content.LoadDefinitions({"definitions/clips/interface"});
        // The figures expected below come from here: the squire has 100 hit points at level 1 and
        // 1200 at the highest level, and sells for 1500. He lists jab twice, and fodder is a
        // material that has a skill all the same.
        Define(R"(
            <ItemTier name="tin" maxLevel="3" expTable="10" sellPriceTable="1500"/>
            <Skill name="jab" title="Jab"/><Skill name="rest" title="Rest"/>
            <CharacterItem name="fodder" isMaterial="true" skills="jab"/>
            <CharacterItem name="squire" title="Squire" itemTier="tin" category="Fire" codexRewerdValue="25"
                           skills="jab, jab, rest">
              <attributes hp="100 1200" critChance="0.05" resistanceChance="0.25"/>
            </CharacterItem>
            <EquipmentItem name="ring" title="Ring" itemTier="tin"><extraAttributes critChance="0.125"/></EquipmentItem>
            <GameDatabase name="game" items="squire, ring, fodder" playerMaxLevel="2" playerExpTable="10">
              <stageStamina maxAmountTable="10" recoverUnit="Minutes" recoverDuration="5"/>
            </GameDatabase>)");
    }

    /// These objects beside a game instance and its dialogs, with a guest logged in where that takes no time.
    void Load(const std::string& xml, const std::string& backend = "sql") {
        // Stored under the name that loginScene gives below, so the game instance itself opens the
        // scene with the widgets.
        engine->content.AddFile("scenes/cards", "<scene><object><Canvas/>" + xml + "</object></scene>");
        LoadScene(R"(<object><LanguageManager/></object>
                     <object name="Game" use="services/)" +
                  backend + R"(">
                       <GameInstance gameDatabase="game" messageDialog="MessageDialog" rewardItemsDialog="Rewards" loginScene="cards"
                                     inputDialog="InputDialog" loadingObject="Loading"/>
                       <object use="ui/dialogs/input"/><object name="Loading"/>
                       <object use="ui/dialogs/message"/>
                       <object name="Rewards"><UIItemList itemPrefab="ui/cards/item"/></object>
                     </object>)");
        // The widgets can only be found once the instance has started and opened that scene.
        RunFrames(2);
        // A service that cannot grant rewards, such as the web one, gets no login, so tests on it
        // run without a current player.
        if (GameInstance::GameService().CanGrantRewards())
            GameInstance::GameService().GuestLogin(
                "device", [](const PlayerResult& login) { Player::SetCurrentPlayer(login.player); });
    }

    std::string Read(const std::string& path) { return Get<Text>(path).Value(); }

    // Claim, Hp and Critical each serve as both the part that is hidden and the text inside it, so
    // one object tells whether a row is shown and what it says.
    static constexpr const char* codexCard = R"(
        <object name="Card">
          <UIItem isCodex="true" rewerdBtn="Claim" rewerdText="Claim" hp_Codex_Panel="Hp" hp_Codex_Text="Hp"
                  rig_Codex_Text="Resistance" cri_Rate_Codex_Panel="Critical" cri_Rate_Codex_Text="Critical"/>
          <object name="Claim"><Text/></object><object name="Hp"><Text/></object>
          <object name="Resistance"><Text/></object><object name="Critical"><Text/></object>
        </object>)";
};

TEST_F(Cards, AnItemCardShowsItsFigureAndFollowsTheCaches) {
    Load(R"(<object name="Card" use="ui/cards/item" amount="true"/>)");
    UIItem& card = Get<UIItem>("Card");
    card.SetData(Item("s", "squire", 1234));
    // The same card goes through all the figures, so each pass also shows that nothing of the
    // previous one remains. Read joins label and value without a space.
    for (auto [figure, text] : {std::pair{DisplayStats::Level, "Level1"},
                                {DisplayStats::SellPrice, "1,500"},
                                {DisplayStats::AttributeHp, "Hp100"},
                                {DisplayStats::AttributeCritChance, "Critical Chance5%"},
                                {DisplayStats::AttributeResistanceChance, "Resistance25%"},
                                {DisplayStats::Hidden, ""}}) {
        card.displayStats = figure;
        RunFrames();
        EXPECT_EQ(Read("Figure"), text);
    }
    // A choice is capped at what is owned, so 9999 of 1234 reads "1,234". With a requirement the
    // text is chosen/required, even for 0, and with neither it is empty.
    for (auto [chosen, required, text] : {std::tuple{9999, 0, "1,234"}, {2, 3, "2/3"}, {0, 3, "0/3"}, {0, 0, ""}}) {
        card.SetSelectedAmount(chosen);
        card.SetRequiredAmount(required);
        EXPECT_EQ(Read("Amount"), text);
    }

    EXPECT_FALSE(Find("InTeam").IsActive());
    // Only the cache of formations changes here, not the card, which has to find out by itself
    // that its item is now in use.
    PlayerFormation::SetData(std::make_shared<PlayerFormation>(PlayerFormation{.itemId = "s"}));
    RunFrames();
    EXPECT_TRUE(Find("InTeam").IsActive());
    // The id is still the one in the formation, but with a dataId that has no definition the mark
    // must go.
    card.SetData(Item("s", "unknown"));
    RunFrames();
    EXPECT_FALSE(Find("InTeam").IsActive());
}

TEST_F(Cards, AListReportsItsSelectionWithAmounts) {
    Load(
        R"(<object name="List" use="ui/cards/item_grid"><UIItemList selectable="true" multipleSelection="true"/></object>)");
    auto& list = Get<UIItemList>("List");
    // The empty id and the null are dropped, and the second "a" replaces the first, so two entries
    // remain: ten squires and two rings.
    list.SetListItems({Item("a", "ring"), Item("", "ring"), nullptr, Item("b", "ring", 2), Item("a", "squire", 10)});
    ASSERT_EQ(list.UIEntries().size(), 2u);
    list.FindListItem("a")->SetSelectedAmount(3);
    // A click selects the full amount, here 2, whereas "a" was given a part of its 10.
    list.FindListItem("b")->OnClick();
    EXPECT_THAT(list.GetSelectedItemIdAmountPair(), ElementsAre(Pair("a", 3), Pair("b", 2)));
    EXPECT_EQ(list.GetSelectedDataList("squire").size(), 1u);

    list.SetListItem(Item("a", "squire"));
    EXPECT_FALSE(list.ContainsItemWithDataId("squire"));
}

TEST_F(Cards, TheFilterTakesOneKindAtATime) {
    // Each row names the one dataId that passes, or none. The first two flags let characters and
    // equipment through, but only if exactly one is set: both together pass nothing, and neither
    // passes only the item that is no known kind. The squire's category is compared with the third
    // value, so "Water" there shuts him out.
    for (auto [setting, passing] : {std::pair<UIItemListFilterSetting, std::string>{{true, false}, "squire"},
                                    {{true, false, "Fire"}, "squire"},
                                    {{true, false, "Water"}, ""},
                                    {{true, false, "", "Fire"}, ""},
                                    {{false, true}, "ring"},
                                    {{true, true}, ""},
                                    {{false, false}, "unknown"}})
        for (const char* dataId : {"squire", "ring", "unknown"})
            EXPECT_EQ(UIItemListFilter::Filter(Item("i", dataId).get(), setting), passing == dataId) << dataId;
}

TEST_F(Cards, TheStatTableHidesOnlyTheRowsThatAreZero) {
    Load(R"(<object name="Table">
              <UIAttributes hideInfoIfEmpty="true" textHp="Hp" containerHp="Hp" textSpd="Speed" containerSpd="Speed"
                            textResistanceChance="Resistance" containerResistance="Resistance" containerEva="Unlabelled"/>
              <object name="Hp"><Text/></object><object name="Speed"><Text/></object>
              <object name="Resistance"><Text/></object><object name="Unlabelled"/>
            </object>)");
    // 1234.6 is rounded to 1,235. A negative value is not zero, so its row stays and reads -5%.
    // The speed is zero and its row goes, but the row that has no text assigned is left alone.
    Get<UIAttributes>("Table").SetData(
        std::make_shared<CalculationAttributes>(CalculationAttributes{.hp = 1234.6f, .resistanceChance = -0.05f}));
    EXPECT_EQ(Read("Hp") + " " + Read("Resistance"), "1,235 -5%");
    EXPECT_TRUE(Find("Resistance").IsActive() && Find("Unlabelled").IsActive());
    EXPECT_FALSE(Find("Speed").IsActive());
}

TEST_F(Cards, TheSkillListFollowsItsCardAndShowsEachSkillOfAFighterOnce) {
    Load(R"(<object name="Card">
              <UIItem/><UIItemSkillList uiItem="self" uiSkillList="Skills"/>
              <object name="Skills"><UISkillList itemPrefab="ui/cards/skill"/></object>
            </object>)");
    // One card shows all four in turn, so leftovers of the squire would be noticed at the ring.
    // The repeated jab is listed once, and a material shows no skills although it has one.
    for (auto [dataId, expected] :
         {std::pair{"squire", "JabRest"}, {"ring", ""}, {"squire", "JabRest"}, {"fodder", ""}}) {
        Get<UIItem>("Card").SetData(Item("i", dataId));
        std::string titles;
        // A hidden list counts as empty, whatever entries it may still hold.
        if (Find("Skills").IsActive())
            for (const auto& [id, card] : Get<UISkillList>("Skills").UIEntries())
                titles += card->textTitle->Value();
        EXPECT_EQ(titles, expected) << dataId;
    }
}

TEST_F(Cards, AStageCardShowsTheCostThatIsChargedAndItsFoesByLevel) {
    // The stage has both prices. Being a gold stage it charges 5 of the gold stamina, and the
    // plain price of 9 must not be shown.
    Define(R"(<Stage name="mine" requireStamina="9" isGold="true" requireGoldStamina="5">
                <waves><wave><foes><foe character="squire" level="1"/><foe character="squire" level="3"/></foes></wave></waves>
              </Stage>)");
    Load(R"(<object name="Stage">
              <UIStage data="mine" uiRequireStamina="Plain" uiRequireGoldStamina="Gold" uiEnemyItemList="Foes"/>
              <object name="Plain"><UIStamina/></object><object name="Gold"><UIStamina/></object>
              <object name="Foes"><UIItemList itemPrefab="ui/cards/item"/></object>
            </object>)");
    const auto cost = Get<UIStamina>("Gold").data;
    EXPECT_EQ(cost->dataId + " " + std::to_string(cost->amount), "GOLDSTAGE_STAMINA 5");
    EXPECT_TRUE(Find("Gold").IsActive() && !Find("Plain").IsActive());
    // The id of a foe's entry is made of its dataId and level. The level 3 foe comes first
    // although it is defined second.
    EXPECT_EQ(Get<UIItemList>("Foes").UIEntries().front().id, "squire_3");
}

TEST_F(Cards, TheLevelBarSeparatesWhatIsAboutToBeAdded) {
    Load(R"(<object name="Bar" use="ui/cards/level_bar">
              <UILevel level="2" maxLevel="3" collectExp="150" increasingExp="50" nextExp="400" textIncreasedExpPercent="Share"/>
              <object name="Share"><Text/></object>
            </object>)");
    // The 150 collected already include the 50 about to be added. The label and the solid bar show
    // the 100 from before, a quarter of 400, while the share counts everything: 150 / 400 is
    // 37.5%.
    EXPECT_EQ(Read("Number") + " " + Read("Bar/Label") + " " + Read("Share"), "Level2/3 100/400 37.50%");
    EXPECT_EQ(Get<Image>("Fill").fillAmount, 0.25f);
    // Set directly on the field, so a frame has to run before the texts follow. At the highest
    // level there is no next amount to divide by, and the share is simply full.
    Get<UILevel>("Bar").level = 3;
    RunFrames();
    EXPECT_EQ(Read("Bar/Label") + " " + Read("Share"), "Max 100.00%");
}

TEST_F(Cards, StaminaRecoversOnItsCardAndNeverCountsBelowZero) {
    Load(R"(<object name="Pool" use="ui/cards/stamina" live="true"/>)");
    // One point returns every 300 seconds, up to 10. After 299 seconds nothing has come back and
    // one second is left; 1000 seconds hold three whole points, so 3 becomes 6. A full pool shows
    // no countdown, and one that is already above the limit keeps its 25. The last row amounts to
    // 30,000,000,000 points, more than a 32-bit int can hold, so it must be limited before it is
    // narrowed.
    for (auto [before, age, after, countdown] : {std::tuple<int, std::int64_t, int, std::string>{3, 299, 3, "00:01"},
                                                 {3, 1000, 6, "05:00"},
                                                 {9, 1000, 10, ""},
                                                 {25, 1000, 25, ""},
                                                 {0, 9'000'000'000'000, 10, ""}}) {
        const auto pool = UIStamina::Amount(StaminaKind::Stage, before);
        pool->recoveredTime = startTime - age;
        Get<UIStamina>("Pool").SetData(pool);
        RunFrames();
        EXPECT_EQ(pool->amount, after);
        EXPECT_EQ(Read("Amount"), std::to_string(after));
        EXPECT_EQ(Find("Countdown").IsActive() ? Read("Countdown") : "", countdown);
    }
}

TEST_F(Cards, TheCodexBlockShowsTheHighestStatsAndPaysOnce) {
    Load(codexCard);
    UIItem& card = Get<UIItem>("Card");
    card.SetData(Item("r", "ring"));
    EXPECT_EQ(Read("Critical"), "12.5%");
    EXPECT_FALSE(Find("Hp").IsActive() || Find("Claim").IsActive());

    // The reward is offered only for an entry the player has unlocked, so the record goes into the
    // cache before the card is filled.
    PlayerUnlockItem::SetData(
        std::make_shared<PlayerUnlockItem>(PlayerUnlockItem{.playerId = CurrentPlayerId(), .dataId = "squire"}));
    card.SetData(Item("s", "squire"));
    // Hit points are those of the highest level, 1200 and not 100. Resistance is printed here as
    // the raw fraction, not as a percentage.
    EXPECT_EQ(Read("Hp") + " " + Read("Resistance") + " " + Read("Claim"), "1200 0.25 수집 보상");
    EXPECT_TRUE(Find("Claim").IsActive() && !Find("Critical").IsActive());

    // The first press pays 25 and the second only answers that it was already taken, so the
    // balance is the same after both.
    for (const char* answer : {"수집 보상 획득", "이미 획득했습니다"}) {
        card.rewerdBtnGo();
        EXPECT_EQ(Read("MessageDialog/Message"), answer);
        EXPECT_EQ(PlayerCurrency::HardCurrency()->amount, 25);
        GameInstance::Singleton()->HideMessageDialog();
    }
    // The mark is kept in the preferences and has to survive a restart. Its key has the spelling
    // of the title, not that of the dataId "squire".
    Restart();
    EXPECT_EQ(Prefs().ReadInt("Squire"), 1);
}

TEST_F(Cards, TheCollectionRewardIsKeptWhereItCannotBePaid) {
    Load(codexCard, "web");
    const LogRecorder log;
    Get<UIItem>("Card").SetData(Item("s", "squire"));
    // This service refuses the payment. Marking the reward as taken regardless would lose it for
    // good, so no key may be written.
    Get<UIItem>("Card").rewerdBtnGo();
    EXPECT_TRUE(log.Has("ERROR_NOT_AVAILABLE"));
    EXPECT_FALSE(Prefs().Has("Squire"));
}

TEST_F(Cards, ACollectionRewardThatCouldNotBeSavedCanBeTakenLater) {
    Load(codexCard);
    const LogRecorder log;
    UIItem& card = Get<UIItem>("Card");
    card.SetData(Item("s", "squire"));
    {
        // Saving fails for as long as this object lives; the block ends before the second attempt,
        // which can then be saved.
        const FullDisk full(0);
        card.rewerdBtnGo();
    }
    // The failed attempt must leave neither a mark nor a payment, or the next press would be
    // refused or bring the total above 25.
    EXPECT_TRUE(log.Has("ERROR_UNKNOW"));

    card.rewerdBtnGo();
    EXPECT_EQ(PlayerCurrency::HardCurrency()->amount, 25);
}

TEST_F(Cards, TheRevealStepsThroughWhatItKnowsAndThenListsAll) {
    Load(R"(<object name="Reveal" active="false">
              <AnimItemsRewarding autoPlay="true" animCharacterRewarding="Hero" animEquipmentRewarding="Piece" ItemName="Hero"/>
              <object name="Hero"><UIItem/><AnimItemRewarding uiRewardItem="self"/><Text/></object>
              <object name="Piece"><UIItem/><AnimItemRewarding uiRewardItem="self"/></object>
            </object>)");
    // The item in the middle has no definition, so it gets no step of its own, yet it still counts
    // among the three in the final list.
    const PlayerItems won{Item("a", "squire"), Item("b", "unknown"), Item("c", "ring")};
    Get<AnimItemsRewarding>("Reveal").Play(won);
    RunSeconds(0.4f);
    EXPECT_EQ(Read("Hero"), "Squire");
    EXPECT_TRUE(Get<UIItem>("Piece").IsEmpty());
    RunSeconds(0.4f);
    // The second step already shows the third item, and it is the very record that was passed in,
    // not a copy.
    EXPECT_EQ(Get<UIItem>("Piece").data, won[2]);
    EXPECT_FALSE(Find("Rewards").IsActive());
    RunSeconds(0.4f);
    // The end closes the reveal and opens the list in its place.
    EXPECT_TRUE(Find("Rewards").IsActive() && !Find("Reveal").IsActive());
    EXPECT_EQ(Get<UIItemList>("Rewards").UIEntries().size(), 3u);

    // A tap that comes after the end lists nothing again.
    Get<UIItemList>("Rewards").Hide();
    Get<AnimItemsRewarding>("Reveal").Next();
    EXPECT_FALSE(Find("Rewards").IsActive() || Find("Reveal").IsActive());
}

}  // namespace
}  // namespace quarn
