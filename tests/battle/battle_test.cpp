/*
 * Builds a small game out of strings and drives it for the battle tests. AddFighter collects
 * definitions and names, and LogIn fills them into the database, loads the boot scene and logs a
 * guest in until the home scene is there. Fighters and changes to the fixture's strings therefore
 * have to come before LogIn. StartRoad then brings in the battle scene, which Manager() and the
 * methods built on it need. The remaining methods step the game frame by frame and read the
 * outcome.
 */
#include "battle/battle_test.h"

#include <fmt/format.h>

#include "app/component_types.h"
#include "core/definitions/game_database.h"
#include "core/records/player.h"
#include "engine/content/values.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

// Three places on each side, six units apart along x, and a fourth for the helper. The result
// screens start inactive, so that IsShown can tell whether the battle has opened one.
constexpr auto field = R"(<scene>
  <object name="Party" position="-3 0 0">
    <GamePlayFormation containers="P1, P2, P3" helperContainer="Helper"/>
    <object name="P1"/><object name="P2" position="0 0 2"/><object name="P3" position="0 0 4"/>
    <object name="Helper" position="0 0 6"/>
  </object>
  <object name="Foes" position="3 0 0">
    <GamePlayFormation containers="F1, F2, F3"/>
    <object name="F1"/><object name="F2" position="0 0 2"/><object name="F3" position="0 0 4"/>
  </object>
  <object name="Battle">
    <EnvironmentManager/>
    <GamePlayManager playerFormation="Party" foeFormation="Foes" environmentManager="self" uiCharacterActionManager="Bar"
                     uiWin="Win" uiLose="Lose" uiArenaResult="Duel" uiPauseGame="Pause" uiFriendRequest="Friend"/>
  </object>
  <object name="Bar"><UIBase/></object>
  <object name="Win" active="false"><UIWin/></object>
  <object name="Lose" active="false"><UILose/></object>
  <object name="Duel" active="false"><UIArenaResult/></object>
  <object name="Pause" active="false"><UIPauseGame/></object>
  <object name="Friend" active="false"><UIPlayer/></object>
</scene>)";

// A format string whose named fields LogIn fills in. The numbers keep outcomes fixed: chances of
// -1 keep chance rolls from succeeding, and equal bounds make the reward 100 coins. A start of
// "road" costs 4 of at most 10 stamina, so a full pool pays for two starts, while "hill" costs 99
// and is out of reach.
constexpr auto database = R"(
  <ItemTier name="tier" maxLevel="10" expTable="100"/>
  <Stage name="road" requireStamina="4" unlockStages="hill" randomSoftCurrencyMinAmount="100"
         randomSoftCurrencyMaxAmount="100">
    <waves>{waves}</waves><randomFoes><group randomWeight="1"/></randomFoes>
  </Stage>
  <Stage name="hill" like="road" requireStamina="99" unlockStages=""/>
  <ArenaRank name="rank" scoreToRankUp="1000"/>
  <GameDatabase name="game" playerMaxLevel="10" playerExpTable="100" items="{fighters}" startCharacters="{party}"
                stages="road, hill" unlockStages="road, hill" revivePrice="5" arenaRanks="rank"
                arenaWinScoreIncrease="25" arenaLoseScoreDecrease="10">
    <hardCurrency startAmount="7"/>
    <stageStamina maxAmountTable="10" recoverUnit="Hours" recoverDuration="1"/>
    <arenaStamina maxAmountTable="5" recoverUnit="Hours" recoverDuration="1"/>
    <characterBaseAttributes critChance="-1" blockChance="-1" resistanceChance="-1"/>
    <formations>
      <formation id="STAGE" formationType="Stage"/><formation id="ARENA" formationType="Arena"/>
    </formations>
    <fakePlayers>
      <player profileName="Rival" level="1" mainCharacter="{helper}" mainCharacterLevel="1">
        <arenaCharacters>{rivals}</arenaCharacters>
      </player>
    </fakePlayers>
  </GameDatabase>)";

// The empty braces take the game service. The dialogs borrow the text of "Loading" for titles,
// which saves them objects of their own.
constexpr auto boot = R"(
  <object name="Language"><LanguageManager/></object>
  <object name="Game">
    {}
    <GameInstance gameDatabase="game" messageDialog="Error" inputDialog="Input" rewardItemsDialog="Rewards"
                  loadingObject="Loading" loginScene="title" manageScene="home" battleScene="field"/>
    <object name="Error"><Text/><UIMessageDialog textTitle="Loading" titleContent="self"/></object>
    <object name="Input"><UIInputDialog textTitle="Loading" titleContent="Loading"/></object>
    <object name="Rewards"><UIItemList/></object>
    <object name="Loading"><Text/></object>
  </object>)";

// Names are parted by a comma and a space, the way AddFighter joins them, and each foe gets level
// 1.
std::string FoeEntries(const std::string& names) {
    std::string entries;
    for (std::string_view name : Split(names, ", "))
        entries += fmt::format(R"(<foe character="{}" level="1"/>)", name);
    return entries;
}

}  // namespace

BattleTest::BattleTest() {
    RegisterAllTypes();
    // Title and home can be empty: the game just has to be able to go there, and LogIn recognises
    // the end of the login by the name "home".
    engine->content.AddFile("scenes/title", "<scene/>");
    engine->content.AddFile("scenes/home", "<scene/>");
    engine->content.AddFile("scenes/field", field);
}

// Adds a model file and a character definition that refers to it. The model takes `modelFields` as
// they are at this call, so a test has to set them first.
void BattleTest::AddFighter(const std::string& name, const std::string& stats, const std::string& fields) {
    engine->content.AddFile("fighters/" + name, fmt::format(R"(<template><object name="{}">
        <CharacterEntity {}/><Body/><CapsuleVolume/><TargetingRigidbody/></object></template>)",
                                                            name, modelFields));
    definitions += fmt::format(
        R"(<CharacterItem name="{0}" title="{0}" itemTier="tier" model="fighters/{0}" {1}><attributes {2}/></CharacterItem>)",
        name, fields, stats);
    fighters += (fighters.empty() ? "" : ", ") + name;
}

void BattleTest::LogIn(const std::string& party, const std::vector<std::string>& waves) {
    std::string waveEntries;
    for (const std::string& wave : waves)
        waveEntries += "<wave><foes>" + FoeEntries(wave) + "</foes></wave>";
    // There must be at least one wave, as the first is read without a check. The helper is the
    // text before its first comma: "a, b" gives "a", and with no comma find returns npos, so
    // substr takes the whole name.
    Define(definitions + fmt::format(database, fmt::arg("waves", waveEntries), fmt::arg("fighters", fighters),
                                     fmt::arg("party", party), fmt::arg("rivals", FoeEntries(waves.front())),
                                     fmt::arg("helper", waves.front().substr(0, waves.front().find(',')))));
    LoadScene(fmt::format(boot, service));
    RunFrames(2);

    // The player has to be set before the rest of the data is asked for. The state passed here
    // sends the game on to the home scene once the data is in.
    GameInstance::GameService().GuestLogin("device", [](const PlayerResult& result) {
        Player::SetCurrentPlayer(result.player);
        GameInstance::Singleton()->GetAllPlayerData(GameInstance::LoadAllPlayerDataState::GoToManageScene);
    });
    RunUntil([this] { return engine->world.SceneName() == "home"; });
}

void BattleTest::StartRoad(std::shared_ptr<Player> helper) {
    BaseGamePlayManager::StartStage(Database().Stages().Find("road"), std::move(helper));
    // Gives the battle scene time to come in, so that Manager() finds it afterwards.
    RunFrames(2);
}

void BattleTest::Fight(const std::string& party, const std::vector<std::string>& waves) {
    LogIn(party, waves);
    StartRoad();
    RunToChoiceOrEnd();
}

void BattleTest::RunUntil(const std::function<bool()>& isDone) {
    // The condition is asked before the first frame, so one that already holds costs no game time.
    // The limit is 18,000 frames.
    for (int frame = 0; !isDone(); ++frame) {
        if (frame > 5 * 60 * 60)
            throw std::runtime_error("the battle is stuck");
        RunFrames();
    }
}

void BattleTest::RunToChoiceOrEnd() {
    RunUntil([] { return Manager().IsAwaitingTarget() || Manager().IsEnding(); });
}

void BattleTest::Act(int action, CharacterEntity& target) {
    // Whoever has the turn acts, which need not be the first hero. Both the choice and the target
    // must be accepted; a refusal fails the test and leaves this method before any frame has run.
    CharacterEntity& actor = *Ref<CharacterEntity>(Manager().ActiveCharacter());
    ASSERT_TRUE(actor.SetAction(action));
    ASSERT_TRUE(actor.DoAction(&target));
    RunToChoiceOrEnd();
}

std::string BattleTest::ConfirmError() {
    // The frames before let a dialog appear, and those after let the confirmation take effect. The
    // text is copied before the dialog is confirmed.
    RunFrames(2);
    UIMessageDialog& dialog = *GameInstance::Singleton()->messageDialog;
    if (!dialog.IsVisible())
        return {};
    const std::string text = dialog.Content();
    dialog.OnClickYes();
    RunFrames(2);
    return text;
}

std::vector<int> BattleTest::Wounds(const Ref<GamePlayFormation>& side) {
    // Follows the order of the combatants and includes the dead. The cast drops fractions, so
    // 999.5 of 1000 left counts as a wound of 1. Hit points below zero give more than the maximum:
    // -7 of 1000 gives 1007.
    std::vector<int> wounds;
    for (const CharacterEntity* character : side->Combatants())
        wounds.push_back(character->MaxHp() - static_cast<int>(character->Hp()));
    return wounds;
}

}  // namespace quarn
