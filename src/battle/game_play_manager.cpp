/*
 * Runs a battle from the walk-in to its end. OnCreate links the two sides and lays the scenery,
 * OnStart places the party and starts StartGame, and from then on GoOn decides after each action
 * whether a new turn, the next wave, a win or a loss follows. Turns go to the character whose
 * counter, filled by its speed, is highest. NextWave raises currentWave once the foes are placed,
 * so it is the index of the wave to come. Beside this loop, OnFrame sets the time scale and turns
 * taps and the auto play switch into actions.
 */
#include "battle/game_play_manager.h"

#include <algorithm>

#include "battle/combatants/character_entity.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/environment_data.h"
#include "battle/definitions/skill.h"
#include "battle/field/environment_manager.h"
#include "battle/game_play_formation.h"
#include "core/definitions/game_database.h"
#include "core/input/input_manager.h"
#include "core/records/player_item.h"
#include "core/stats/saturating.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace quarn {
namespace {

/// By slot; an entry that names no character leaves its slot empty.
PlayerItems FoesOfWave(const Stage& stage, int index) {
    // Past the last wave the list is empty, which NextWave reports in the log.
    if (index >= std::ssize(stage.waves))
        return {};

    const StageWave& wave = stage.waves[index];
    const std::vector<StageFoe>* entries = &wave.foes;
    // A wave that lists no foes falls back on the stage's random ones even when useRandomFoes is
    // off.
    if (wave.useRandomFoes || wave.foes.empty()) {
        const StageRandomFoe* group = stage.RandomFoes();
        if (!group)
            return {};
        entries = &group->foes;
    }

    PlayerItems foes;
    // The index in the list is the slot, so an entry without a character still adds a null: of
    // three entries with an empty second one, the third keeps its place.
    for (const StageFoe& foe : *entries)
        foes.push_back(foe.character ? PlayerItem::CreateActorItemWithLevel(*foe.character, foe.level) : nullptr);
    return foes;
}

}  // namespace

void GamePlayManager::Describe(Schema<GamePlayManager>& schema) {
    // At a speed of 0 nobody would ever arrive.
    constexpr double slowest = 0.01;

    schema.Base<BaseGamePlayManager>();
    // Not required, because OnStart falls back on the main camera.
    schema.Field("inputCamera", &GamePlayManager::inputCamera);
    // The fields marked as required are used further on without a null check.
    schema.Field("playerFormation", &GamePlayManager::playerFormation).Required();
    schema.Field("foeFormation", &GamePlayManager::foeFormation).Required();
    schema.Field("environmentManager", &GamePlayManager::environmentManager).Required();
    schema.Field("mapCenter", &GamePlayManager::mapCenter);
    schema.Field("spawnOffset", &GamePlayManager::spawnOffset);
    schema.Field("formationMoveSpeed", &GamePlayManager::formationMoveSpeed).AtLeast(slowest);
    schema.Field("doActionMoveSpeed", &GamePlayManager::doActionMoveSpeed).AtLeast(slowest);
    schema.Field("actionDoneMoveSpeed", &GamePlayManager::actionDoneMoveSpeed).AtLeast(slowest);
    schema.Field("beforeMoveToNextWaveDelay", &GamePlayManager::beforeMoveToNextWaveDelay).AtLeast(0);
    schema.Field("moveToNextWaveDelay", &GamePlayManager::moveToNextWaveDelay).AtLeast(0);
    schema.Field("uiCharacterStatsContainer", &GamePlayManager::uiCharacterStatsContainer);
    schema.Field("uiCharacterStatsTemplate", &GamePlayManager::uiCharacterStatsTemplate);
    schema.Field("uiCharacterActionManager", &GamePlayManager::uiCharacterActionManager).Required();
}

GamePlayManager* GamePlayManager::Current() {
    return dynamic_cast<GamePlayManager*>(Singleton().Get());
}

const Stage* GamePlayManager::CastedStage() {
    return dynamic_cast<const Stage*>(PlayingStage());
}

CharacterEntity* GamePlayManager::ActiveCharacter() const {
    return activeCharacter.Get();
}

bool GamePlayManager::IsAwaitingTarget() const {
    return activeCharacter && activeCharacter->IsPlayerCharacter() && !activeCharacter->IsDoingAction() && !IsPaused();
}

int GamePlayManager::MaxWave() const {
    // A duel is a single fight: once NextWave has raised currentWave to 1, GoOn has no further
    // wave to march to.
    if (BattleType() == EBattleType::Arena)
        return 1;
    return CastedStage() ? static_cast<int>(CastedStage()->waves.size()) : 0;
}

Vec3 GamePlayManager::MapCenterPosition() const {
    return mapCenter ? mapCenter->Position() : Vec3(0);
}

std::vector<CharacterEntity*> GamePlayManager::GetAllies(const CharacterEntity& character) const {
    // The character itself is among its allies as long as it lives.
    return (character.IsPlayerCharacter() ? playerFormation : foeFormation)->Living();
}

std::vector<CharacterEntity*> GamePlayManager::GetFoes(const CharacterEntity& character) const {
    return (character.IsPlayerCharacter() ? foeFormation : playerFormation)->Living();
}

int GamePlayManager::CountDeadCharacters() const {
    return playerFormation->CountDeadCharacters();
}

void GamePlayManager::OnCreate() {
    BaseGamePlayManager::OnCreate();
    uiCharacterActionManager->Hide();

    // Has to be set before PlaceParty is called, which does nothing on a side that is not the
    // player's.
    playerFormation->isPlayerFormation = true;
    playerFormation->foeFormation = foeFormation;
    foeFormation->ClearCharacters();
    foeFormation->isPlayerFormation = false;
    foeFormation->foeFormation = playerFormation;
    SetupEnvironment();
}

void GamePlayManager::SetupEnvironment() {
    const BaseEnvironmentData* scenery = CastedStage() ? CastedStage()->environment : nullptr;
    // A duel takes its scenery from the database, whatever the stage names.
    if (BattleType() == EBattleType::Arena)
        scenery = Database().arenaEnvironment;
    // Without a scenery of its own the battle keeps the scene's tiles.
    if (const auto* tiles = dynamic_cast<const EnvironmentData*>(scenery))
        environmentManager->spawningObjects = tiles->environmentObjects;
    environmentManager->SpawnObjects();
    // The row is laid but stands still until MarchToWave lets it roll.
    environmentManager->isPause = true;
}

void GamePlayManager::OnStart() {
    if (!inputCamera)
        inputCamera = Camera::Main();
    // A duel can do without a stage, but NextWave dereferences it in a stage battle, so such a
    // battle is not started at all.
    if (BattleType() == EBattleType::Stage && !CastedStage()) {
        Log::Error("The battle scene was opened without a stage or a duel to play");
        return;
    }
    playerFormation->PlaceParty();
    Start(StartGame());
}

// In a duel both sides walk in together and neither walk is awaited; the delay alone decides when
// the first turn comes. In a stage the party arrives first, still running, and goes straight over
// into the march.
Routine GamePlayManager::StartGame() {
    if (BattleType() == EBattleType::Arena) {
        playerFormation->MoveCharactersToFormation(false);
        // The foes have to be placed before their walk is started, or there would be nobody to
        // move.
        NextWave();
        foeFormation->MoveCharactersToFormation(false);
        co_await Seconds(moveToNextWaveDelay);
    } else {
        co_await playerFormation->MoveCharactersToFormation(true);
        co_await MarchToWave();
    }
    GoOn();
}

Routine GamePlayManager::MoveToNextWave() {
    // The fallen foes stay in place for this long before their side is cleared for the march.
    co_await Seconds(beforeMoveToNextWaveDelay);
    foeFormation->ClearCharacters();
    co_await MarchToWave();
    GoOn();
}

Routine GamePlayManager::MarchToWave() {
    // The party marches on the spot; it is the ground that moves, and the fallen would slide along with the living.
    playerFormation->SetActiveDeadCharacters(false);
    environmentManager->isPause = false;
    // Awaiting this is what times the ground: the tiles roll exactly as long as the party plays
    // its running.
    co_await playerFormation->ForceCharactersPlayMoving(moveToNextWaveDelay);
    environmentManager->isPause = true;
    playerFormation->SetActiveDeadCharacters(true);

    NextWave();
    co_await foeFormation->MoveCharactersToFormation(false);
}

void GamePlayManager::NextWave() {
    const PlayerItems foes =
        BattleType() == EBattleType::Arena ? ArenaOpponentCharacters() : FoesOfWave(*CastedStage(), currentWave);
    // Only logged, not fatal: with nobody placed, GoOn finds no living foe and goes on to the next
    // wave or the win.
    if (foes.empty())
        Log::Error("Missing Foes Data");
    foeFormation->SetCharacters(foes);
    ++currentWave;
}

void GamePlayManager::NotifyEndAction(const CharacterEntity& character) {
    // The end of an action by anybody else must not pass the turn on, or the active character
    // would lose its own.
    if (&character == activeCharacter.Get())
        GoOn();
}

void GamePlayManager::GoOn() {
    const bool partyStands = playerFormation->IsAnyCharacterAlive();
    if (partyStands && foeFormation->IsAnyCharacterAlive()) {
        NewTurn();
        return;
    }

    // Nobody holds the turn while one of these routines runs, so taps, the auto play switch and a
    // late NotifyEndAction find no active character to act for.
    activeCharacter = nullptr;
    // The party is asked about first, so a fight in which both sides fall is lost. In a stage of 3
    // waves, currentWave is 2 during the second, and 2 >= 3 fails, so the third follows; after
    // that one 3 >= 3 holds and the battle is won.
    if (!partyStands)
        Start(LoseGameRoutine());
    else if (currentWave >= MaxWave())
        Start(WinGameRoutine());
    else
        Start(MoveToNextWave());
}

void GamePlayManager::OnRevive() {
    BaseGamePlayManager::OnRevive();
    playerFormation->Revive();
    // Not always a new turn: the last foe may have fallen together with the party.
    GoOn();
}

CharacterEntity* GamePlayManager::AdvanceTurnCounters() {
    // Whoever acted last starts over, while the others keep what they have gathered. With speeds
    // 30 and 20 the counters read 30 and 20, so the first acts; then 30 and 40, so the second
    // acts; then 60 and 20, and it is the first again.
    if (activeCharacter)
        activeCharacter->currentTimeCount = 0;

    CharacterEntity* chosen = nullptr;
    for (const Ref<GamePlayFormation>& side : {playerFormation, foeFormation}) {
        for (CharacterEntity* character : side->Combatants()) {
            // The fallen and the stunned lose their saved-up count and begin from zero when they
            // are back.
            if (!character->IsAlive() || character->IsStun()) {
                character->currentTimeCount = 0;
                continue;
            }
            // At least 1, so that a character whose speed is cut down to 0 still gains on the
            // others and gets a turn.
            const int speed = std::max(TruncateToInt(character->GetTotalAttributes().spd), 1);
            // Stops at the limit of the type; a plain sum could overflow and put the one who
            // waited longest last.
            character->currentTimeCount = SaturatingAdd(character->currentTimeCount, speed);
            // A tie goes to the player's side, and there to the lower slot.
            if (!chosen || character->currentTimeCount > chosen->currentTimeCount)
                chosen = character;
        }
    }
    return chosen;
}

void GamePlayManager::NewTurn() {
    activeCharacter = AdvanceTurnCounters();
    // Both sides stand whenever a turn starts, so somebody is chosen; the check keeps a fault from becoming a crash.
    if (!activeCharacter) {
        Log::Error("Nobody can take the turn");
        return;
    }
    CharacterEntity& actor = *activeCharacter;
    // Buffs and skills count down in their owner's turn, before it acts, so a skill whose wait
    // ends now can already be used in this turn.
    actor.DecreaseBuffsTurn();
    actor.DecreaseSkillsTurn();
    actor.ResetStates();

    // The actor was alive and not stunned when it was chosen, but the buffs counted down above may
    // have changed that. Its turn is then ended at once, since no action would follow to end it.
    if (!actor.IsAlive() || actor.IsStun())
        actor.NotifyEndAction();
    else if (!actor.IsPlayerCharacter() || IsAutoPlay())
        actor.RandomAction();
    else
        uiCharacterActionManager->Show();
}

void GamePlayManager::ClearMarks() {
    playerFormation->SetCharactersSelectable(false);
    foeFormation->SetCharactersSelectable(false);
}

void GamePlayManager::ShowTargetScopesOrDoAction(CharacterEntity& character) {
    const CharacterSkill* skill = character.SelectedSkill();
    // No selected skill is treated like one that is aimed at enemies.
    const SkillUsageScope scope = skill ? skill->CastedSkill().usageScope : SkillUsageScope::Enemy;
    GamePlayFormation& ownSide = *character.CastedFormation();
    // Both sides are set to true or false each time, so marks from an earlier choice vanish
    // without a call to ClearMarks.
    ownSide.SetCharactersSelectable(scope == SkillUsageScope::Ally || scope == SkillUsageScope::All);
    ownSide.foeFormation->SetCharactersSelectable(scope == SkillUsageScope::Enemy || scope == SkillUsageScope::All);
    // Comes last, because the call for the own side has just unmarked the character along with its
    // allies.
    if (scope == SkillUsageScope::Self)
        character.selectable = true;
}

void GamePlayManager::OnFrame() {
    // The early return also keeps taps and the auto play switch waiting; the first frame after the
    // pause sets the scale again.
    if (IsPaused()) {
        Time().scale = 0;
        return;
    }
    FollowAutoPlaySwitch();
    // The ending runs at normal speed even when the player has chosen a faster battle.
    Time().scale = IsSpeedMultiply() && !IsEnding() ? static_cast<float>(SpeedMultiplier()) : 1;
    if (Input::Current().WentDown(MouseButton::Left) && !IsPointerOverInterface())
        ActOnTappedCharacter();
}

void GamePlayManager::FollowAutoPlaySwitch() {
    // The exchange stores the present setting and gives back the previous one, so the rest runs
    // only in the frame in which auto play goes from off to on.
    if (std::exchange(isAutoPlayDirty, IsAutoPlay()) || !IsAutoPlay())
        return;
    // The choice is taken out of the player's hands before the character acts by itself, so no
    // menu or mark for it stays behind.
    uiCharacterActionManager->Hide();
    ClearMarks();
    if (activeCharacter)
        activeCharacter->RandomAction();
}

void GamePlayManager::ActOnTappedCharacter() {
    if (!inputCamera || !activeCharacter || !activeCharacter->IsPlayerCharacter())
        return;
    const auto hit = Physics::Current().Cast(inputCamera->RayThrough(Vec2(InputManager::MousePosition())));
    // A volume without a CharacterEntity hands null to DoAction. The marks go only when the action
    // was accepted, so after a refused tap the player can still pick another target.
    if (hit && activeCharacter->DoAction(hit->volume->Self().Get<CharacterEntity>()))
        ClearMarks();
}

}  // namespace quarn
