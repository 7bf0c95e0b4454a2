// What the two heaviest everyday operations cost on a save of 500 items, against a commit of a single row.
#include <sqlite3.h>

#include "app/game.h"
#include "core/definitions/game_database.h"
#include "figures.h"
#include "guest_game.h"
#include "service/local/local_game_service.h"

namespace quarn {
namespace {

constexpr int itemsOwned = 500;
// Each iteration commits once or more, and the reported figure is the mean over a round.
constexpr int commitsInARound = 100;

// Only `work` is timed, so a benchmark can prepare and tidy up inside its loop for free. It must
// be called once per iteration, in a benchmark registered with UseManualTime.
template <class Work>
void Measure(benchmark::State& state, Work work) {
    const Stopwatch watch;
    work();
    state.SetIterationTime(watch.Seconds());
}

/// Kept and synced as the saves are.
void BareCommit(benchmark::State& state) {
    // Declared before the connection and so destroyed after it: the database is closed while its
    // folder still exists.
    const TempFolder folder;
    sqlite3* opened = nullptr;
    sqlite3_open((folder.path + "/bare").c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    const auto run = [&](const std::string& sql) {
        if (sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(opened));
    };

    // Outside a transaction each UPDATE is a commit of its own, and in WAL mode with FULL every
    // commit syncs the log. The floor is thus one small write and one sync.
    run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)");
    for (auto _ : state)
        Measure(state, [&] { run("UPDATE t SET n=n+1"); });
}

/// The shipped game with a rich guest logged in.
class Save {
public:
    // The members depend on their order: the game needs the folder's path, and the service lives
    // in the game's world. `backend` picks which service is copied into it, "sql" or "document".
    // `onError` refers to the state, which must outlive the Save.
    Save(benchmark::State& state, const std::string& backend)
        : game(OptionsFor(folder)),
          service(*game.engine->world.Copy(game.engine->content.Original("services/" + backend), nullptr)
                       .Get<LocalGameService>()),
          onError([&state](const std::string& code) { state.SkipWithError(code.c_str()); }) {
        // The login sets the current player, so it has to precede the grants.
        service.GuestLogin(
            "benchmark", [](const PlayerResult& login) { Player::SetCurrentPlayer(login.player); }, onError);
        service.OpenSoftCurrentRewerd(1'000'000'000);
        service.OpenHardCurrentRewerd(1'000'000'000);
        GrantItems(service, itemsOwned);
    }

    /// Keeps the number of items where it was.
    void Sell(const PlayerItems& items) {
        // If all ten draws of an iteration made new items and none were sold, 100 iterations would
        // take the save from 500 items to 1500, and late iterations would measure a larger save
        // than early ones.
        ItemCounts counts;
        for (const auto& item : items)
            counts.emplace_back(item->id, 1);
        service.SellItems(counts, {}, onError);
    }

    const TempFolder folder;
    Game game;
    LocalGameService& service;
    const BaseGameService::OnError onError;

private:
    static Options OptionsFor(const TempFolder& folder) {
        Options options;
        options.values["dataDir"] = folder.path;
        return options;
    }
};

void StageWin(benchmark::State& state, const std::string& backend) {
    Save save(state, backend);
    for (auto _ : state) {
        save.game.engine->platform.calendar.Skip(24 * 3600);
        std::string session;
        PlayerItems drops;
        // The next step uses `session` at once, so the callback must have run by the time this
        // returns. Starting the stage and skipping the day stay outside the timing.
        save.service.StartStage(
            Database().stages.front()->Id(), [&](const StartStageResult& start) { session = start.session; },
            save.onError);
        Measure(state, [&] {
            save.service.FinishStage(
                session, EBattleResult::Win, 0, [&](const FinishStageResult& win) { drops = win.createItems; },
                save.onError);
        });
        save.Sell(drops);
    }
}

// Finds the first pack that opens ten at once, as its box's id and its index in that box. If there
// is none, the pair is value-initialized.
std::pair<std::string, int> FindTenDrawPack() {
    for (const LootBox* box : Database().LootBoxes())
        for (int pack = 0; pack < std::ssize(box->lootboxPacks); ++pack)
            if (box->lootboxPacks[pack].openAmount == 10)
                return {box->Id(), pack};
    return {};
}

void TenDrawBox(benchmark::State& state, const std::string& backend) {
    Save save(state, backend);
    const auto [box, pack] = FindTenDrawPack();
    for (auto _ : state) {
        PlayerItems draws;
        Measure(state, [&] {
            save.service.OpenLootBox(
                box, pack, [&](const ItemResult& opened) { draws = opened.createItems; }, save.onError);
        });
        save.Sell(draws);
    }
}

// A fixed count keeps the library from choosing its own, so floor and figures are means over
// equally many iterations.
void InRounds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(commitsInARound);
}

BENCHMARK(BareCommit)->Apply(InRounds);
BENCHMARK_CAPTURE(StageWin, sql, "sql")->Apply(InRounds);
BENCHMARK_CAPTURE(StageWin, document, "document")->Apply(InRounds);
BENCHMARK_CAPTURE(TenDrawBox, sql, "sql")->Apply(InRounds);
BENCHMARK_CAPTURE(TenDrawBox, document, "document")->Apply(InRounds);

// If the floor is 4 ms, these may take 8 ms. An operation split into three synced commits would
// cost about three floors and miss.
const Limit limits[] = {
    {"StageWin/sql", TimesFloor{2, "BareCommit"}},
    {"StageWin/document", TimesFloor{2, "BareCommit"}},
    {"TenDrawBox/sql", TimesFloor{2, "BareCommit"}},
    {"TenDrawBox/document", TimesFloor{2, "BareCommit"}},
};

}  // namespace
}  // namespace quarn
