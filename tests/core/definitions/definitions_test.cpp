/*
 * Feeds XML definitions to the engine and checks what comes out: the database's keyed maps, the
 * error for a bad definition, the growth curves, the exported JSON and the objects built from
 * stages and fake players. The fixture defines one item tier and two characters that the tests
 * refer to by name, so changing them changes expected values further down. Further content is
 * added with Define inside each test, and must be there before it is looked up.
 */
#include <nlohmann/json.hpp>

#include <type_traits>

#include "core/core_types.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Definitions : public EngineTest {
protected:
    // A curve is written as minimum, maximum and an optional growth. Tier tin leaves the growth
    // out for experience and gives 1.5 for the sell price, and both forms appear in the exported
    // JSON.
    Definitions() {
        RegisterCoreTypes();
        Define(R"(<ItemTier name="tin" maxLevel="5" expTable="10 50" sellPriceTable="1 2 1.5" evolvePrice="7"/>
                  <CharacterItem name="slime" itemTier="tin"/>
                  <CharacterItem name="bat" itemTier="tin"/>)");
    }

    // The result of Find is dereferenced without a check, so the name must already have been
    // defined as a T.
    template <class T>
    const T& The(std::string_view name) {
        return *engine->content.Find<T>(name);
    }
};

// Keeps the order of the items, so that a comparison with ElementsAre checks the order as well as
// the ids.
std::vector<std::string> IdsOf(const PlayerItems& items) {
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item->id);
    return ids;
}

// Its maps point into it, and a copy's would point into the original.
static_assert(!std::is_copy_constructible_v<GameDatabase> && !std::is_copy_assignable_v<GameDatabase> &&
              !std::is_move_constructible_v<GameDatabase>);

TEST_F(Definitions, AreMappedOnceAndInOrder) {
    Define(R"(<EquipmentItem name="axe"/><Stage name="first"/>
              <IapPackage name="gems" productId="shop.gems"/><IapPackage name="nameless"/>
              <GameDatabase name="game" items="slime" startCharacters="bat, slime" stages="first" unlockStages="first"
                            iapPackages="nameless, gems">
                <startItems><entry item="axe" amount="1"/><entry/></startItems>
                <arenaStamina id="STAGE_STAMINA" recoverDuration="9"/>
                <fakePlayers><player profileName="Bo" level="2"/><player profileName="Bo" level="3"/></fakePlayers>
              </GameDatabase>)");
    const GameDatabase& database = Database();
    // The listed items come first, then the start items, then the start characters. Slime is in
    // two of these lists but appears once, at its first place, and the empty start entry adds
    // nothing.
    EXPECT_THAT(database.Items().Keys(), ElementsAre("slime", "axe", "bat"));
    EXPECT_THAT(database.Stages().Keys(), ElementsAre("first"));
    // Packages are keyed by product id and not by name, so the one without a product id is left
    // out.
    EXPECT_THAT(database.IapPackages().Keys(), ElementsAre("shop.gems"));
    EXPECT_THAT(database.Currencies().Keys(), ElementsAre("GOLD", "GEM"));
    EXPECT_EQ(database.Formations().Find("ARENA_FORMATION_C")->formationType, EFormationType::Arena);
    EXPECT_EQ(database.Staminas().size(), 7u);
    // The arena stamina was given the id STAGE_STAMINA, and a lookup by that id finds it, with its
    // duration of 9. For the two fake players named Bo it is the first, of level 2, that is kept.
    EXPECT_EQ(database.Staminas().Find("STAGE_STAMINA")->recoverDuration, 9);
    EXPECT_EQ(database.FakePlayers().Find("Fake_Bo")->level, 2);
    // Keys are case-sensitive.
    EXPECT_EQ(database.Items().Find("Slime"), nullptr);
}

TEST_F(Definitions, MistakesAreNamedWithTheirLine) {
    // Meets the demand for packs, so that the loot boxes using it fail on their rewards instead.
    // Loot box c goes without it and fails on the packs.
    const std::string pack = "<lootboxPacks><pack/></lootboxPacks>";
    for (auto [xml, word] : std::initializer_list<std::pair<std::string, const char*>>{
             {R"(<CharacterItem name="a" itemTier="gold"/>)", "gold"},
             {R"(<EquipmentItem name="b"><evolveInfo evolveItem="slime"/></EquipmentItem>)", "slime"},
             {R"(<LootBox name="c"/>)", "lootboxPacks"},
             {R"(<LootBox name="d" Stamina="5">)" + pack + "</LootBox>", "lootboxRewards"},
             {R"(<LootBox name="e">)" + pack +
                  R"(<lootboxRewards><r item="bat" randomWeight="-1"/></lootboxRewards></LootBox>)",
              "randomWeight"},
             {R"(<Stage name="f"><waves><wave useRandomFoes="true"/></waves></Stage>)", "randomFoes"},
             {R"(<Stage name="f2"><waves><wave foes="bat 1"/><wave><foes/></wave></waves></Stage>)", "wave 2 "},
             {R"(<Stage name="g" randomSoftCurrencyMinAmount="2" randomSoftCurrencyMaxAmount="1"/>)", "MinAmount"},
             {R"(<Stage name="h"><rewardItems><drop item="bat" randomRate="2"/></rewardItems></Stage>)", "randomRate"},
             {R"(<GameDatabase name="i" minAtkVaryRate="1"/>)", "minAtkVaryRate"},
         })
        EXPECT_THAT([&] { Define("\n\n" + xml); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(":3:"), HasSubstr(word))));
}

// Curves may be given as an attribute or as an element, and a part left out of the element has a
// default. With like, later takes over the growth of 2 from late and replaces just the maximum.
TEST_F(Definitions, ACurveIsStraightUnlessItIsGivenAGrowth) {
    Define(R"(<ItemTier name="line" maxLevel="11" expTable="0 100"/>
              <ItemTier name="element" maxLevel="11"><expTable minValue="0" maxValue="100"/></ItemTier>
              <ItemTier name="jump" maxLevel="11"><expTable maxValue="100" growth="0"/></ItemTier>
              <ItemTier name="late" maxLevel="11" expTable="0 100 2"/>
              <ItemTier name="later" like="late"><expTable maxValue="400"/></ItemTier>)");
    // Level 2 of 11 is a tenth of the way. Straight, that is 0.1 * 100 = 10; growth 0 gives 0.1^0
    // = 1, the whole 100 at once; growth 2 gives 0.1^2 * 100 = 1, and with a maximum of 400 it
    // gives 4.
    for (auto [tier, atLevel2] : {std::pair{"line", 10}, {"element", 10}, {"jump", 100}, {"late", 1}, {"later", 4}})
        EXPECT_EQ(The<ItemTier>(tier).expTable.Calculate(2, 11), atLevel2) << tier;
}

TEST_F(Definitions, ExportTheirKeysInOrderAsValidJson) {
    // The input holds what the export has to change or drop: quotes and a backslash to escape, a
    // material with amount 0, a drop without an item, and a maxStack of 9 that equipment exports
    // as 1. The store id g.p reaches the package through the product id p in the catalog.
    Define(R"(<EquipmentItem name="axe" category='a "b"\' itemTier="tin" maxStack="9" useFixSellPrice="true"
                             fixSellPrice="3" equippablePositions="Left, Right">
                <evolveInfo><requiredMaterials><m item="bat" amount="0"/><m item="bat" amount="2"/></requiredMaterials></evolveInfo>
              </EquipmentItem>
              <Stage name="one" requireBossStamina="6" unlockStages="one">
                <rewardItems><drop item="bat" amount="1" randomRate="0.35"/><drop amount="1"/></rewardItems>
              </Stage>
              <LootBox name="box" requirementType="RequireHardCurrency">
                <lootboxPacks><pack price="5"/></lootboxPacks>
                <lootboxRewards><reward item="bat" amount="2" randomWeight="3"/></lootboxRewards>
              </LootBox>
              <IapPackage name="pack" productId="p"/>
              <ProductCatalog name="store"><products><product id="p">
                <storeIds><id store="GooglePlay" id="g.p"/></storeIds>
              </product></products></ProductCatalog>
              <Achievement name="won" type="CountWinDuel"/><ArenaRank name="top" scoreToRankUp="4"/>)");
    // A curve that was never given exports a growth of 0, whereas one given without a growth, such
    // as tin's expTable, exports 1.
    const std::string zero = R"({"minValue":0,"maxValue":0,"growth":0})";
    // Ends in a comma because another key follows it in each of the three places that use it.
    const std::string nothing = R"("rewardSoftCurrency":0,"rewardHardCurrency":0,)";
    // Flags and enumerators are expected as numbers: useFixSellPrice is 1 and StaminaUnit::Hours
    // is 2. The last three values are built in place and need no definition.
    for (
        auto [json, expected] : std::initializer_list<std::pair<std::string, std::string>>{
            {The<BaseItem>("axe").ToJson(),
             R"({"id":"axe","category":"a \"b\"\\","itemTier":{"id":"tin","maxLevel":5,)"
             R"("expTable":{"minValue":10,"maxValue":50,"growth":1},)"
             R"("sellPriceTable":{"minValue":1,"maxValue":2,"growth":1.5},"levelUpPriceTable":)" +
                 zero + R"(,"rewardExpTable":)" + zero +
                 R"(,"evolvePrice":7,"sortWeight":0},"type":"EquipmentItem","maxStack":1,"useFixSellPrice":1,)"
                 R"("fixSellPrice":3,"useFixLevelUpPrice":0,"fixLevelUpPrice":0,"useFixRewardExp":0,"fixRewardExp":0,)"
                 R"("evolveInfo":{"requiredMaterials":[{"id":"bat","amount":2}],"evolveItem":""},)"
                 R"("equippablePositions":["Left","Right"]})"},
            {The<Stage>("one").ToJson(),
             R"({"id":"one","requireStamina":0,"requireGoldStamina":0,"requireItemStamina":0,"requireHeroStamina":0,)"
             R"("requireExpStamina":0,"requireDragonStamina":0,"requireBossStamina":6,"randomSoftCurrencyMinAmount":0,)"
             R"("randomSoftCurrencyMaxAmount":0,"randomHardCurrencyMinAmount":0,"randomHardCurrencyMaxAmount":0,)"
             R"("rewardPlayerExp":0,"rewardCharacterExp":0,"rewardItems":[{"id":"bat","amount":1,"randomRate":0.35}],)"
             R"("unlockStages":["one"]})"},
            {The<LootBox>("box").ToJson(),
             R"({"id":"box","requirementType":1,"lootboxPacks":[{"openAmount":1,"price":5}],)"
             R"("lootboxRewards":[{"id":"bat","amount":2,"randomWeight":3}]})"},
            {The<IapPackage>("pack").ToJson(),
             R"({"id":"p",)" + nothing + R"("rewardItems":[],"googlePlayId":"g.p","appleAppstoreId":""})"},
            {The<Achievement>("won").ToJson(),
             R"({"type":9,"targetAmount":0,)" + nothing + R"("rewardPlayerExp":0,"rewardItems":[]})"},
            {The<ArenaRank>("top").ToJson(), R"({"id":"top","scoreToRankUp":4,)" + nothing + R"("rewardItems":[]})"},
            {Currency{"GOLD", {}, 5}.ToJson(), R"({"id":"GOLD","startAmount":5})"},
            {Formation{"A\n"}.ToJson(), R"({"id":"A\n"})"},
            {Stamina{.id = "S", .recoverUnit = StaminaUnit::Hours}.ToJson(),
             R"({"id":"S","maxAmountTable":)" + zero + R"(,"recoverUnit":2,"recoverDuration":0})"},
        }) {
        // Comparing text instead of parsed JSON makes the order of the keys count.
        EXPECT_EQ(json, expected);
        // The expected text is written by hand and could itself be malformed, so a separate parser
        // has to accept the result too.
        EXPECT_TRUE(nlohmann::json::accept(json)) << json;
    }
}

TEST_F(Definitions, AStageListsEachFoeAndDropOnce) {
    Define(R"(<Stage name="one" requireStamina="1" isHero="true" requireHeroStamina="2" isBoss="true">
                <rewardItems><drop item="bat" amount="3"/><drop item="slime"/><drop item="bat"/><drop/></rewardItems>
                <waves>
                  <wave><foes><foe character="slime" level="3"/><foe character="slime" level="5"/><foe/></foes></wave>
                  <wave useRandomFoes="true"><foes><foe character="bat" level="4"/></foes></wave>
                  <wave/>
                </waves>
                <randomFoes><group><foes><foe character="bat" level="1"/><foe character="slime" level="5"/></foes></group></randomFoes>
              </Stage>
              <GameDatabase name="game" items="slime, bat"/>)");
    const Stage& stage = The<Stage>("one");
    // The random foes come first, then those of the waves. Slime at level 5 is in both and is
    // listed once, while level 3 is a separate entry. The bat of level 4 is missing because its
    // wave uses random foes, and the foe without a character is skipped.
    EXPECT_THAT(IdsOf(stage.GetCharacters()), ElementsAre("bat_1", "slime_5", "slime_3"));
    EXPECT_EQ(stage.GetCharacters()[2]->Level(), 3);
    EXPECT_THAT(IdsOf(stage.GetRewardItems()), ElementsAre("bat", "slime"));
    // The bat is dropped in amounts of 3 and 1 but is listed once, with an amount of 1.
    EXPECT_EQ(stage.GetRewardItems()[0]->amount, 1);
    // The hero stamina of 2 takes the place of the ordinary 1. The stage is marked as a boss stage
    // too, but it names no boss stamina.
    EXPECT_EQ(stage.Cost().kind, StaminaKind::Hero);
    EXPECT_EQ(stage.Cost().amount, 2);
}

TEST_F(Definitions, AFakePlayerHasExactlyItsLevels) {
    Define(R"(<GameDatabase name="game" items="slime, bat" playerMaxLevel="3" playerExpTable="100 300"><fakePlayers>
                <player profileName="Bo" level="3" arenaScore="8" mainCharacter="bat" mainCharacterLevel="3">
                  <arenaCharacters><member character="slime" level="4"/></arenaCharacters>
                </player>
              </fakePlayers></GameDatabase>)");
    const FakePlayer& fake = Database().fakePlayers[0];
    const auto player = fake.MakePlayer();
    // Both experiences are the least that reaches level 3. For the player the steps cost 100 and
    // 200, together 300. For the bat, tin's curve runs from 10 to 50 over five levels, so the
    // steps cost 10 and 20, together 30.
    EXPECT_EQ(std::tuple(player->id, player->exp, player->mainCharacter, player->mainCharacterExp, player->arenaScore),
              std::tuple("Fake_Bo", 300, "bat", 30, 8));
    const auto member = fake.arenaCharacters[0].MakeAsItem();
    // Collected experience of 0 means that the item stands exactly at the start of level 4, with
    // nothing towards level 5.
    EXPECT_EQ(std::tuple(member->dataId, member->Level(), member->CollectExp()), std::tuple("slime", 4, 0));
}

TEST_F(Definitions, TheLastFactorListedForAnElementCounts) {
    Define(R"(<Elemental name="ice"/><Elemental name="fire"><elementalEffectivenesses>
                <against elemental="ice" effectiveness="3"/><against elemental="ice" effectiveness="2"/>
              </elementalEffectivenesses></Elemental>)");
    const Elemental& fire = The<Elemental>("fire");
    // Ice is listed with 3 and then with 2. An element that is not listed, or a null one, has the
    // neutral factor 1.
    EXPECT_EQ(fire.EffectivenessAgainst(&The<Elemental>("ice")), 2);
    EXPECT_EQ(fire.EffectivenessAgainst(&fire), 1);
    EXPECT_EQ(fire.EffectivenessAgainst(nullptr), 1);
}

}  // namespace
}  // namespace quarn
