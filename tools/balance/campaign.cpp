/*
 * Alternates between fighting and spending: each battle goes through Note, which counts it and
 * lets the party grow before the next one is chosen. Advance pushes along the adventure until
 * stamina runs out, and what is left of the evening goes to dungeons and duels. The number of
 * cleared stages doubles as the index of the next one. Losses and farming runs are members, so
 * they carry over from one evening to the next.
 */
#include "balance/campaign.h"

#include <fmt/format.h>

#include <algorithm>

#include "balance/quartermaster.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

/// After a defeat, so many cleared stages are played for their rewards before the next try.
constexpr int farmingRuns = 2;
constexpr int duelsAnEvening = 3;

// Fetches the list before reading the records, since every battle spends some. The answer must
// have arrived by the time the call returns.
bool HasStamina(StaminaCost cost) {
    GameInstance::GameService().GetStaminaList(GameInstance::OnGameServiceStaminaListResult, AutoBattler::Refuse);
    return PlayerStamina::HaveEnough(cost.kind, cost.amount);
}

std::string DescribeParty() {
    std::vector<std::string> heroes;
    for (const auto& hero : CurrentParty())
        heroes.push_back(fmt::format("{} {}", hero->dataId, hero->Level()));
    return fmt::format("{}", fmt::join(heroes, ", "));
}

class Campaign {
public:
    explicit Campaign(AutoBattler& battler) : battler(battler) {}

    CampaignReport Play(int mostEvenings) {
        while (!report.isFinished && report.evenings < mostEvenings) {
            ++report.evenings;
            // The login has to follow the rest, because only then does the service list the
            // stamina that a day has brought back.
            battler.Rest(24);
            battler.LogIn();
            GrowParty();
            Advance();
            if (report.isFinished)
                break;
            VisitDungeons();
            VisitArena();
        }
        return report;
    }

private:
    // An endless battle returns false like a defeat, so it also sets off farming or ends a visit.
    bool Note(const BattleReport& battle) {
        ++report.battles;
        report.battleSeconds += battle.seconds;
        report.endlessBattles += battle.outcome == BattleReport::Endless;
        GrowParty();
        return battle.outcome == BattleReport::Won;
    }

    void Advance() {
        while (!report.isFinished) {
            // Before the first stage is cleared there is nothing to farm, so a defeat there leads
            // straight to another try.
            const bool isFarming = runsToFarm > 0 && !report.cleared.empty();
            const BaseStage& stage = isFarming ? FarmedStage() : *stages[report.cleared.size()];
            if (!PlayerClearStage::IsUnlock(stage))
                throw PlayError(stage.name + " stays locked");
            if (!HasStamina(stage.Cost()))
                return;

            // Taken before the fight, because Note may change the party and the report should name
            // the one that won.
            const std::string party = DescribeParty();
            const BattleReport battle = battler.Fight(stage);
            const bool isWon = Note(battle);
            if (isFarming) {
                // A farming run counts down even when it is lost, and adds nothing to the losses
                // of the stage ahead.
                --runsToFarm;
            } else if (isWon) {
                // The exchange hands over the defeats and starts the next stage at 0: two defeats
                // and then a win are noted as 2. The battle count already includes this win.
                report.cleared.push_back(
                    {&stage, std::exchange(losses, 0), report.evenings, report.battles, battle.seconds, party});
                report.isFinished = report.cleared.size() == stages.size();
            } else {
                ++losses;
                runsToFarm = farmingRuns;
            }
        }
    }

    /// The latest cleared stage that drops what an evolution waits for, or else simply the latest.
    const BaseStage& FarmedStage() const {
        if (const BaseItem* wanted = MissingMaterial())
            for (auto step = report.cleared.rbegin(); step != report.cleared.rend(); ++step)
                if (std::ranges::count(step->stage->rewardItems, wanted, &ItemDrop::item) > 0)
                    return *step->stage;
        return *report.cleared.back().stage;
    }

    /// Each for as long as its stamina lasts and the party wins.
    void VisitDungeons() {
        for (const BaseStage* stage : battler.OpenDungeons())
            while (HasStamina(stage->Cost()) && Note(battler.Fight(*stage)))
                continue;
    }

    /// Against the lowest on offer, until the first defeat.
    void VisitArena() {
        for (int duel = 0; duel < duelsAnEvening && HasStamina({StaminaKind::Arena, 1}); ++duel) {
            std::vector<std::shared_ptr<Player>> offered;
            GameInstance::GameService().GetArenaOpponentList(
                [&](const FriendListResult& result) { offered = result.list; }, AutoBattler::Refuse);
            if (offered.empty())
                return;
            const auto lowest = std::ranges::min(offered, {}, &Player::arenaScore);
            // The opponent is looked up among the fake players by id, so the service must offer
            // nobody else.
            if (!Note(battler.Duel(*Database().FakePlayers().Find(lowest->id))))
                return;
        }
    }

    AutoBattler& battler;
    const std::vector<const BaseStage*> stages = AdventureStages();
    CampaignReport report;
    int losses = 0;
    int runsToFarm = 0;
};

}  // namespace

// Follows the first entry of each unlock list. It stops at an empty list, at a stage that costs
// another kind of stamina, or at one already listed, so a ring of stages ends too: if A opens B
// and B opens A, the result is A, B.
std::vector<const BaseStage*> AdventureStages() {
    std::vector<const BaseStage*> stages;
    for (auto next = Database().unlockStages;
         !next.empty() && next.front()->Cost().kind == StaminaKind::Stage && !std::ranges::count(stages, next.front());
         next = stages.back()->unlockStages)
        stages.push_back(next.front());
    return stages;
}

CampaignReport PlayCampaign(AutoBattler& battler, int mostEvenings) {
    return Campaign(battler).Play(mostEvenings);
}

}  // namespace quarn
