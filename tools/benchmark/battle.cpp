// What a frame costs in the fullest battle: six against five, all casting their skills.
#include "battle/combatants/character_entity.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/render/frame_list.h"
#include "figures.h"
#include "instance/game_instance.h"
#include "player/scripted_player.h"

namespace quarn {
namespace {

/// Long enough for every combatant to have had a turn.
constexpr int framesInARound = 1800;

class FullBattle {
public:
    FullBattle() : player(OptionsFor(folder)) {
        player.Until(5, "Tap to Start");
        GameInstance::GameService().GuestLogin("benchmark", [](const PlayerResult& login) {
            Player::SetCurrentPlayer(login.player);
            GameInstance::Singleton()->GetAllPlayerData(GameInstance::LoadAllPlayerDataState::GoToManageScene);
        });
        player.RunFrames(2);
        BaseGamePlayManager::StartStage(Database().unlockStages.front(), nullptr);
        player.RunFrames(2);

        GamePlayManager& manager = *GamePlayManager::Current();
        manager.playerFormation->SetCharacters(Team({"knight_2", "cherub_2", "ranger_2", "golem_2", "imp_2"}));
        manager.playerFormation->SetHelperCharacter(Team({"valkyrie_2"}).front());
        manager.playerFormation->MoveCharactersToFormation(false);
        player.Until(10, "Wave 1");
        manager.foeFormation->SetCharacters(Team({"nymph_2", "warlock_2", "shaman_2", "reaper_2", "oracle_2"}));
        manager.foeFormation->MoveCharactersToFormation(false);
        manager.SetIsAutoPlay(true);
        // Until the buffs are up.
        for (int frame = 0; frame < framesInARound; ++frame)
            Step();
    }

    void Step() {
        // Nobody falls, so the field stays full.
        const GamePlayManager& manager = *GamePlayManager::Current();
        for (const auto& side : {manager.playerFormation, manager.foeFormation})
            for (CharacterEntity* character : side->Combatants())
                if (character->Hp() < 1000)
                    character->Revive();
        player.RunFrames();
    }

private:
    static PlayerOptions OptionsFor(const ScratchFolder& folder) {
        PlayerOptions options;
        options.values["dataDir"] = folder.path;
        options.seed = 1;
        options.now = 1799053200;
        return options;
    }

    static PlayerItems Team(std::initializer_list<const char*> ids) {
        PlayerItems team;
        for (const char* id : ids) {
            const auto& character = dynamic_cast<const CharacterItem&>(*Database().Items().Find(id));
            team.push_back(PlayerItem::CreateActorItemWithLevel(character, 20));
        }
        return team;
    }

    const ScratchFolder folder;
    ScriptedPlayer player;
};

/// All that the scripted player does for a frame.
void BattleStep(benchmark::State& state) {
    FullBattle battle;
    for (auto _ : state)
        battle.Step();
}

/// The game's own work: the step, the layout and the draw lists.
void BattleFrameWork(benchmark::State& state) {
    FullBattle battle;
    FrameList frame;
    for (auto _ : state) {
        battle.Step();
        frame.Build();
    }
}

void BattleFrameDrawn(benchmark::State& state) {
    FullBattle battle;
    Display::Current().SetQualityLevel(Display::lowQuality);
    Window window({.title = "Quarn", .offscreen = true});
    window.Present();
    for (auto _ : state) {
        battle.Step();
        window.Present();
    }
}

BENCHMARK(BattleStep)->Iterations(framesInARound);
BENCHMARK(BattleFrameWork)->Iterations(framesInARound);
BENCHMARK(BattleFrameDrawn)->Iterations(framesInARound / 6);

constexpr double frameMilliseconds = 1000.0 / 60;

const Limit limits[] = {
    {"BattleStep", frameMilliseconds / 100},
    {"BattleFrameWork", 2},
    {"BattleFrameDrawn", frameMilliseconds},
};

}  // namespace
}  // namespace quarn
