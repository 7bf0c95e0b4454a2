// From home to a battle and back, each from the finger's lifting until the new scene's first frame is in the window.
// It is the first battle since the game started, so none of its files, meshes or pictures are at hand.
#include <map>

#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/input/input.h"
#include "figures.h"
#include "guest_game.h"
#include "instance/game_instance.h"
#include "player/targets.h"

namespace quarn {
namespace {

constexpr int itemsOwned = 500;

/// Gives the player many items, and a full party of five different heroes.
void Enrich(GuestGame& game) {
    BaseGameService& service = GameInstance::GameService();
    GrantItems(service, itemsOwned);
    std::map<std::string, std::string> heroOfKind;
    service.GetItemList([&](const ItemListResult& owned) {
        for (const auto& item : owned.list)
            if (item->CharacterData())
                heroOfKind[item->dataId] = item->id;
    });
    auto hero = heroOfKind.begin();
    for (int position = 0; position < 5; ++position, ++hero)
        service.SetFormation(hero->second, Database().formations.front().id, position);
    GameInstance::Singleton()->GetAllPlayerData(GameInstance::LoadAllPlayerDataState::GoToManageScene);
    game.player.RunFrames(2);
}

double SecondsToReach(const std::string& scene, std::string_view control, ScriptedPlayer& player) {
    player.Wait(0.5);
    const auto target = FindTarget(control);
    if (!target)
        throw PlayError(std::string(control) + " cannot be tapped");
    Input::Current().FeedMouseMove({target->x, target->y});
    player.RunFrames();
    Input::Current().FeedMouseButton(MouseButton::Left, true);
    player.RunFrames();

    const Stopwatch watch;
    Input::Current().FeedMouseButton(MouseButton::Left, false);
    while (World::Current().SceneName() != scene) {
        if (watch.Seconds() > 10)
            throw PlayError(std::string(control) + " does not lead to the scene " + scene);
        player.RunFrames();
    }
    return watch.Seconds();
}

double GoToBattle(GuestGame& game) {
    game.GoHome();
    Enrich(game);
    game.OpenWindow();
    for (const char* control : {"AdventureButton", "meadow_1", "Choice"})
        game.player.Tap(control);
    return SecondsToReach("battle", "Start", game.player);
}

void HomeToBattle(benchmark::State& state) {
    GuestGame game;
    for (auto _ : state)
        state.SetIterationTime(GoToBattle(game));
}

void BattleToHome(benchmark::State& state) {
    GuestGame game;
    GoToBattle(game);
    game.player.Until(10, "Wave 1");
    game.player.Tap("PauseButton");
    for (auto _ : state)
        state.SetIterationTime(SecondsToReach("manage", "Give Up", game.player));
}

BENCHMARK(HomeToBattle)->UseManualTime()->Iterations(1);
BENCHMARK(BattleToHome)->UseManualTime()->Iterations(1);

const Limit limits[] = {
    {"HomeToBattle", AtMost{100}},
    {"BattleToHome", AtMost{100}},
};

}  // namespace
}  // namespace quarn
