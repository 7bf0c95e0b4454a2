// What a frame costs in the fullest battle.
#include <algorithm>

#include "engine/platform/display.h"
#include "engine/render/frame_list.h"
#include "figures.h"
#include "full_battle.h"
#include "guest_game.h"

namespace quarn {
namespace {

constexpr int framesInASecond = 60;

/// In its second round, when the buffs are up.
FullBattle BattleUnderWay(GuestGame& game) {
    game.GoHome();
    FullBattle battle(game.player);
    battle.RunFrames(FullBattle::framesInARound);
    return battle;
}

/// The game's own work: the step, the layout and the draw lists.
void BattleFrameWork(benchmark::State& state) {
    GuestGame game;
    FullBattle battle = BattleUnderWay(game);
    FrameList frame;
    for (auto _ : state) {
        battle.RunFrames();
        frame.Build();
    }
}

/// Whole frames, shown in a window, in the slowest second.
void BattleFrameRate(benchmark::State& state, int quality) {
    GuestGame game;
    FullBattle battle = BattleUnderWay(game);
    Display::Current().SetQualityLevel(quality);
    game.OpenWindow();
    battle.RunFrames();

    double slowest = 0;
    for (auto _ : state) {
        const Stopwatch watch;
        battle.RunFrames(framesInASecond);
        slowest = std::max(slowest, watch.Seconds());
    }
    state.counters["frames/s"] = framesInASecond / slowest;
}

/// The scripted player as it waits for the battle's end: it reads the screen every third frame.
void BattleScripted(benchmark::State& state) {
    GuestGame game;
    FullBattle battle = BattleUnderWay(game);
    const Stopwatch watch;
    for (auto _ : state) {
        battle.RunFrames(3);
        benchmark::DoNotOptimize(ScriptedPlayer::CanRead("Victory"));
    }
    state.counters["x real time"] = state.iterations() * 3 * ScriptedPlayer::frameSeconds / watch.Seconds();
}

BENCHMARK(BattleFrameWork)->Iterations(FullBattle::framesInARound);
BENCHMARK_CAPTURE(BattleFrameRate, low, Display::lowQuality)->Iterations(10);
BENCHMARK_CAPTURE(BattleFrameRate, high, Display::highQuality)->Iterations(10)->Repetitions(3);
BENCHMARK(BattleScripted)->Iterations(FullBattle::framesInARound / 3);

const Limit limits[] = {
    {"BattleFrameWork", AtMost{2}},
    {"BattleFrameRate/low", AtLeast{60}},
    {"BattleScripted", AtLeast{100}},
};

}  // namespace
}  // namespace quarn
