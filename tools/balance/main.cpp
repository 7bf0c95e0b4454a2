// Prints how the shipped numbers play out over many battles.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>

#include "balance/campaign.h"
#include "core/definitions/game_database.h"
#include "engine/platform/log.h"
#include "harness/temp_folder.h"

namespace quarn {
namespace {

struct BalanceOptions : PlayerOptions {
    int runs = 20;
    // Replaces the battler's own average of 0.4 in PlayAfresh.
    float frameSeconds = 0.1f;
    std::string party = "knight 1, cleric 1, ranger 1";
    /// Empty for all.
    std::vector<std::string> opponents;
};

/// Gives `play` a new player in a data folder that is thrown away.
void PlayAfresh(BalanceOptions options, int run, const std::function<void(AutoBattler&)>& play) {
    // Declared first so that it is destroyed last, after the player that keeps its data there.
    const TempFolder folder;
    options.values["dataDir"] = folder.path;
    // Without a given seed, run 0 gets seed 1 and run 3 gets seed 4. The options are a copy, so
    // the changes do not pile up from run to run. Seeds that differ by 7, such as 1 and 8, start
    // on the same weekday.
    options.seed = options.seed.value_or(1) + run;
    // Each seed starts on another weekday, and so meets the dungeons in another order.
    *options.now += static_cast<std::int64_t>(*options.seed % 7) * 24 * 3600;
    ScriptedPlayer player(options);
    AutoBattler battler(player);
    battler.frameSeconds = options.frameSeconds;
    play(battler);
}

// All rows share one player and one fielded party. Each row plays the same opponent for the asked
// number of runs and prints averages, except for the longest battle and the count of endless ones.
void PrintTrials(const BalanceOptions& options, AutoBattler& battler) {
    const auto printRow = [&](const std::string& name, const std::function<BattleReport()>& fight) {
        // A name is kept when it begins with one of the given texts, so "Fake_" picks all
        // opponents whose ids start that way. An empty list filters nothing.
        const auto isAskedFor = [&](const std::string& start) { return name.starts_with(start); };
        if (!options.opponents.empty() && std::ranges::none_of(options.opponents, isAskedFor))
            return;
        // Floats, so that the divisions below keep their fractions: 13 wins in 20 runs print as
        // 65%. The command line admits only a positive number of runs, which keeps the divisor
        // above zero.
        float won = 0, fallen = 0, seconds = 0, longest = 0;
        int endless = 0;
        for (int run = 0; run < options.runs; ++run) {
            // A day passes before each fight, which gives the stamina spent on the last one time
            // to return.
            battler.Rest(24);
            const BattleReport battle = fight();
            won += battle.outcome == BattleReport::Won;
            endless += battle.outcome == BattleReport::Endless;
            fallen += battle.fallen;
            // Endless battles count here too, with the full half hour until they were given up,
            // and so raise the average.
            seconds += battle.seconds;
            longest = std::max(longest, battle.seconds);
        }
        fmt::print("{:<16}{:>5.0f}%{:>8.1f}{:>9.0f}{:>9.0f}{:>9}\n", name, 100 * won / options.runs,
                   fallen / options.runs, seconds / options.runs, longest, endless);
    };

    battler.Field(ParseParty(options.party));
    fmt::print("{:<16}{:>6}{:>8}{:>9}{:>9}{:>9}\n", "against", "won", "fallen", "seconds", "longest", "endless");
    for (const BaseStage* stage : Database().Stages())
        printRow(stage->name, [&] { return battler.Fight(*stage); });
    for (const FakePlayer* opponent : Database().FakePlayers())
        printRow(opponent->Id(), [&] { return battler.Duel(*opponent); });
}

void PrintCampaigns(const BalanceOptions& options) {
    // Holds sums over the runs that cleared the stage; they become averages only when printed.
    struct Row {
        std::string stage, party;
        float cleared = 0, atOnce = 0, losses = 0, evening = 0, battles = 0, seconds = 0;
    };
    std::vector<Row> rows;
    for (int run = 0; run < options.runs; ++run) {
        PlayAfresh(options, run, [&](AutoBattler& battler) {
            const CampaignReport report = PlayCampaign(battler, 14);
            fmt::print("seed {}: {} after {} evenings, {} battles ({} endless), {:.0f} minutes of fighting\n",
                       options.seed.value_or(1) + run, report.isFinished ? "finished" : "NOT FINISHED", report.evenings,
                       report.battles, report.endlessBattles, report.battleSeconds / 60);
            // Campaigns follow the same road, so a row's index means the same stage in each run.
            // The table grows to the longest campaign so far, and it must do so before the
            // iterator below is taken.
            rows.resize(std::max(rows.size(), report.cleared.size()));
            for (auto row = rows.begin(); const StageProgress& step : report.cleared) {
                row->stage = step.stage->name;
                // Overwritten each time, so the table shows the party of the last run that cleared
                // this stage.
                row->party = step.party;
                ++row->cleared;
                row->atOnce += step.losses == 0;
                row->losses += step.losses;
                row->evening += step.evening;
                row->battles += step.battles;
                (row++)->seconds += step.seconds;
            }
        });
    }

    fmt::print("\n{:<10}{:>10}{:>8}{:>9}{:>8}{:>9}  {}\n", "stage", "first try", "losses", "evening", "battle",
               "seconds", "the last run's party");
    // A row exists only if some run cleared its stage, so the divisor is at least 1. Runs that
    // never got there are left out: if 16 of 20 clear a stage, 12 of them at once, the first
    // column says 75%.
    for (const Row& row : rows)
        fmt::print("{:<10}{:>9.0f}%{:>8.1f}{:>9.1f}{:>8.0f}{:>9.0f}  {}\n", row.stage, 100 * row.atOnce / row.cleared,
                   row.losses / row.cleared, row.evening / row.cleared, row.battles / row.cleared,
                   row.seconds / row.cleared, row.party);
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
    using namespace quarn;
    BalanceOptions options;
    // The calendar has to follow the frames; where it starts is of no consequence.
    options.now = 1'800'000'000;
    CLI::App app("Measures Quarn's balance by automatic play.", "quarn-balance");
    // Lets shared options follow the subcommand, as in "trial --runs 5". Subcommands inherit this
    // setting when they are created, so it has to be made before they are added.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    // The assignment yields the stored string itself, so this sets the default and binds the
    // option in one step.
    app.add_option("--backend", options.values["backend"] = "sql", "The back-end")
        ->check(CLI::IsMember({"sql", "document"}));
    app.add_option("--seed", options.seed, "The seed of the first run (default 1)");
    app.add_option("--runs", options.runs, "Battles a row, or campaigns (default 20)")->check(CLI::PositiveNumber);
    app.add_option("--frame", options.frameSeconds, "Seconds a frame (default 0.1); 0.0167 gives true durations")
        ->check(CLI::Range(0.001, 1.0));
    CLI::App* trial = app.add_subcommand("trial", "One party, without equipment, against stages and fake players");
    trial->add_option("--party", options.party, "Heroes and their levels")->capture_default_str();
    trial->add_option("OPPONENTS", options.opponents, "The starts of their names: meadow, frost_6, Fake_");
    app.add_subcommand("campaign", "The whole adventure, as a new player who buys nothing");
    // A value here means that the program should end now with that exit code.
    if (const auto exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;

    // Keeps lesser messages out of the printed tables.
    Log::SetPrintedLevel(LogLevel::Warning);
    return RunProgram(options, [&] {
        if (trial->parsed())
            PlayAfresh(options, 0, [&](AutoBattler& battler) { PrintTrials(options, battler); });
        else
            PrintCampaigns(options);
        return EXIT_SUCCESS;
    });
}
