/*
 * Plays battles by stepping the game's own frames, so that outcomes come from the real battle
 * code. Fight and Duel ask the battle manager for a start, and PlayOut then brings up the scene,
 * turns on automatic play and steps until the outcome is shown. The player and the formations are
 * global records: LogIn and GoHome fill them, and Field overwrites the formations with a trial
 * party.
 */
#include "balance/auto_battler.h"

#include <algorithm>
#include <sstream>

#include "battle/battle_views.h"
#include "battle/combatants/character_entity.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/base_skill.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/ui/button.h"
#include "instance/game_instance.h"

namespace quarn {

// Extraction skips the blank after a comma. A member without a number, such as "knight", leaves
// level at 0 and is refused, while an empty text gives an empty party.
Party ParseParty(std::string_view text) {
    Party party;
    std::istringstream members{std::string(text)};
    for (std::string member; std::getline(members, member, ',');) {
        std::string name;
        int level = 0;
        std::istringstream(member) >> name >> level;
        const auto* hero = dynamic_cast<const CharacterItem*>(Database().Items().Find(name));
        if (!hero || level < 1 || level > hero->itemTier->maxLevel)
            throw PlayError("'" + member + "' is not a hero and a level that it can reach");
        party.push_back({hero, level});
    }
    return party;
}

// LogIn has to come before GoHome, which loads the data of the player that the login has set.
AutoBattler::AutoBattler(ScriptedPlayer& player) : player(player), frameLengths(Platform::Current().NewSeed()) {
    player.RunFrames(2);
    LogIn();
    GoHome();
}

void AutoBattler::LogIn() {
    GameInstance::GameService().GuestLogin(
        "auto-battler", [](const PlayerResult& result) { Player::SetCurrentPlayer(result.player); }, Refuse);
}

void AutoBattler::GoHome() {
    GameInstance::Singleton()->GetAllPlayerData(GameInstance::LoadAllPlayerDataState::GoToManageScene);
    player.RunFrames(2);
}

std::vector<const BaseStage*> AutoBattler::OpenDungeons() {
    GoHome();
    const Ref<Object> page = World::Current().Find("DungeonsPage");
    page->SetActive(true);
    std::vector<const BaseStage*> open;
    // A stage without a gate on the page is passed over. The result keeps the database's order.
    for (const BaseStage* stage : Database().Stages())
        if (const Object* gate = page->Find(stage->name);
            gate && gate->Get<Button>()->interactable && PlayerClearStage::IsUnlock(*stage))
            open.push_back(stage);
    return open;
}

void AutoBattler::Field(const Party& party) {
    const auto me = Player::CurrentPlayer();
    // Without this, slots from a longer party would stay filled behind a shorter one.
    PlayerFormation::ClearData();
    for (int position = 0; position < std::ssize(party); ++position) {
        const auto hero = party[position].MakeAsItem();
        hero->id = "trial_" + std::to_string(position);
        hero->playerId = me->id;
        PlayerItem::SetData(hero);
        // Both formations get the same heroes, so that a trial party serves for stages and duels
        // alike.
        for (const std::string& formation : {me->selectedFormation, me->selectedArenaFormation})
            PlayerFormation::SetData(std::make_shared<PlayerFormation>(
                PlayerFormation{.playerId = me->id, .dataId = formation, .position = position, .itemId = hero->id}));
    }
}

void AutoBattler::Rest(double hours) {
    player.GameEngine().platform.calendar.Skip(hours * 3600);
}

BattleReport AutoBattler::Fight(const BaseStage& stage, const FakePlayer* helper) {
    BaseGamePlayManager::StartStage(&stage, helper ? helper->MakePlayer() : nullptr);
    return PlayOut();
}

BattleReport AutoBattler::Duel(const FakePlayer& opponent) {
    BaseGamePlayManager::StartDuel(opponent.Id());
    return PlayOut();
}

BattleReport AutoBattler::PlayOut() {
    // A start that went through is already loading the battle scene. The frame after this check
    // lets the scene come up before its manager is fetched.
    if (!World::Current().IsLoadingScene())
        throw PlayError("the battle did not start");
    player.RunFrames();
    GamePlayManager& battle = *Ref<GamePlayManager>(GamePlayManager::Current());
    if (!battle.IsAutoPlay())
        battle.SetIsAutoPlay(true);

    BattleReport report;
    while (!battle.IsEnding()) {
        // The report still says Endless here and its fallen count is still 0, so a battle that is
        // given up never counts as won or lost.
        if (report.seconds > patienceSeconds)
            return report;
        report.seconds += RunFrame();
        if (const CharacterEntity* actor = battle.ActiveCharacter(); actor && actor->SelectedSkill())
            usedSkills.insert(actor->SelectedSkill()->Skill().name);
    }
    // One survivor in the player's formation is enough for a win.
    report.outcome = battle.playerFormation->IsAnyCharacterAlive() ? BattleReport::Won : BattleReport::Lost;
    report.fallen = battle.CountDeadCharacters();

    // The service hears of the outcome just before one of these shows.
    for (float waited = 0; !battle.uiWin->IsVisible() && !battle.uiLose->IsVisible() &&
                           !battle.uiArenaResult->IsVisible() && !battle.uiFriendRequest->IsVisible();
         waited += RunFrame())
        if (waited > 30)
            throw PlayError("the battle's outcome is never shown");
    return report;
}

// Returns the simulated length, which callers add up: at 0.4 seconds on average, a frame lasts
// from 0.2 to 0.6.
float AutoBattler::RunFrame() {
    // Combatants seed their dice with the clock's milliseconds, so even frames would roll the same few numbers.
    const float seconds = frameSeconds * frameLengths.Range(0.5f, 1.5f);
    player.GameEngine().Step(seconds);
    return seconds;
}

}  // namespace quarn
