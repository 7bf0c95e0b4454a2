/*
 * Supplies the small game that the service tests play, and starts a service element from its
 * markup on it. StartService registers the types, loads the definitions and then the scene, in
 * that order, and leaves the service in the fixture for the tests to call. RunUntil drives frames
 * and network together until a condition holds.
 */
#include "service/service_test.h"

#include "core/core_types.h"
#include "engine/platform/http.h"
#include "service/service_types.h"

namespace quarn {
namespace {

// The tests spell out sums made from these numbers, so changing one changes their expected values.
// Chance is taken out: the gold of a win has equal bounds of 40, the slime drops at rate 1 and the
// sword at rate 0, and the box has a single possible reward. One win therefore gives exactly 40
// gold and one slime.
constexpr const char* definitions = R"(
<ItemTier name="tier" maxLevel="3" expTable="100" sellPriceTable="30" levelUpPriceTable="10" rewardExpTable="50"
          evolvePrice="200"/>
<CharacterItem name="slime" title="slime" itemTier="tier"/>
<CharacterItem name="cleric" title="cleric" itemTier="tier"/>
<CharacterItem name="paladin" title="paladin" itemTier="tier"/>
<CharacterItem name="knight" title="knight" itemTier="tier">
  <evolveInfo evolveItem="paladin"><requiredMaterials><m item="slime" amount="2"/></requiredMaterials></evolveInfo>
</CharacterItem>
<EquipmentItem name="sword" title="sword" itemTier="tier" equippablePositions="Weapon"/>

<Stage name="meadow" requireStamina="2" rewardPlayerExp="10" rewardCharacterExp="100"
       randomSoftCurrencyMinAmount="40" randomSoftCurrencyMaxAmount="40"
       randomHardCurrencyMinAmount="1" randomHardCurrencyMaxAmount="1">
  <rewardItems><drop item="slime" amount="1" randomRate="1"/><drop item="sword" amount="1" randomRate="0"/></rewardItems>
</Stage>
<Stage name="vault" isGold="true" isBoss="true" requireStamina="1" requireGoldStamina="3" requireBossStamina="1"/>

<LootBox name="box">
  <lootboxPacks><pack openAmount="1" price="100"/><pack openAmount="10" price="900"/></lootboxPacks>
  <lootboxRewards><r item="slime" amount="1" randomWeight="1"/></lootboxRewards>
</LootBox>
<LootBox name="gem_box" like="box" requirementType="RequireHardCurrency"/>
<LootBox name="letter" like="box" isMassage="true" massageStr="LETTER" Stamina="5" Research="7"/>
<IapPackage name="pack" productId="pack.1" rewardHardCurrency="50" isLimited="true" limitedStr="PACK">
  <rewardItems><r item="sword" amount="2"/></rewardItems>
</IapPackage>
<Achievement name="veteran" type="CountWinStage" targetAmount="10" rewardPlayerExp="5" rewardHardCurrency="3">
  <rewardItems><r item="sword" amount="1"/></rewardItems>
</Achievement>
<Achievement name="stars" type="TotalClearStageRating" targetAmount="9"/>
<ArenaRank name="bronze" scoreToRankUp="50" rewardSoftCurrency="111">
  <rewardItems><r item="sword" amount="1"/></rewardItems>
</ArenaRank>
<ArenaRank name="silver" scoreToRankUp="300" rewardSoftCurrency="222"/>

<GameDatabase name="game" playerMaxLevel="10" playerExpTable="1000" revivePrice="5" arenaWinScoreIncrease="30"
              arenaLoseScoreDecrease="20" items="knight, paladin, cleric, slime, sword" stages="meadow, vault"
              lootBoxes="box, gem_box, letter" iapPackages="pack" achievements="veteran, stars"
              arenaRanks="bronze, silver" startCharacters="knight, cleric">
  <softCurrency startAmount="1000"/>
  <hardCurrency startAmount="10"/>
  <stageStamina maxAmountTable="10" recoverUnit="Minutes" recoverDuration="5"/>
  <goldStageStamina maxAmountTable="3" recoverUnit="Seconds" recoverDuration="1"/>
  <arenaStamina maxAmountTable="6" recoverUnit="Hours" recoverDuration="1"/>
  <startItems><r item="sword" amount="1"/></startItems>
  <fakePlayers>
    <p profileName="Rook" level="2" arenaScore="100" mainCharacter="knight" mainCharacterLevel="2">
      <arenaCharacters><c character="cleric" level="2"/></arenaCharacters>
    </p>
  </fakePlayers>
</GameDatabase>)";

}  // namespace

void ServiceTest::StartService(const std::string& element) {
    // The static makes the registration happen once in the process, however many tests start a
    // service; the comma expression only serves to run both calls in its initializer.
    [[maybe_unused]] static const bool registered = (RegisterCoreTypes(), RegisterServiceTypes(), true);
    // Has to come before any call that looks up game data: a new guest's start goods, for one, are
    // found through it.
    Define(definitions);
    LoadScene("<object name='Service'>" + element + "</object>");
    service = &Get<BaseGameService>("Service");
}

// The condition is asked again after the loop, so it must stay true once it has been met. If it
// holds at the start, no frame runs.
void ServiceTest::RunUntil(const std::function<bool()>& done) {
    // At most 3600 rounds of a 60th of a second, about a minute of waiting, so a reply that never
    // comes fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 60 && !done(); ++frame) {
        HttpClient::Current().Wait(1.0 / 60);
        RunFrames();
    }
    // A failure returns from this function only, and the calling test goes on unless it checks for
    // it.
    ASSERT_TRUE(done());
}

}  // namespace quarn
