// Kills a busy process at random moments, which also fall into the opening of the save and the recovery from the last
// kill. QUARN_KILLS says how often.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "core/settings/game_manager.h"
#include "engine/scene/fault.h"
#include "service/local/local_back_end.h"
#include "support/rounds.h"

namespace quarn {
namespace {

constexpr int startGems = 100'000'000;

/// What the victim had been told when it died.
struct Witness {
    std::atomic<int> wins;
    std::atomic<int> boxes;
    std::atomic<int> calls;
};

TEST_P(LocalBackEnd, LosesNothingToKillsAtRandomMoments) {
    // Each box pays material into the preferences; only boxes cost gems, and only sales and wins bring gold.
    const auto setUpRules = [this] {
        LootBox& box = *engine->content.Find<LootBox>("gem_box");
        box.Research = 1;
        engine->content.Find<Stage>("meadow")->requireStamina = 0;
    };
    service->OpenHardCurrentRewerd(startGems - 10);
    auto& told = *static_cast<Witness*>(
        mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    const auto playForEver = [&] {
        Reopen();
        setUpRules();
        for (;; ++told.calls) {
            told.wins += WinStage().Success();
            told.boxes += Ask(&Service::OpenLootBox, "gem_box", 1).Success();
            ItemCounts slimes;
            for (const auto& slime : Owned("slime"))
                slimes.emplace_back(slime->id, 1);
            Ask(&Service::SellItems, slimes);
            Prefs().SaveTogether([] {
                GameManager::SetResearchLv(Race::Elf, GameManager::ResearchLv(Race::Elf) + 1);
                GameManager::SetResearchLv(Race::Orc, GameManager::ResearchLv(Race::Orc) + 1);
            });
        }
    };

    Random random(1);
    int owedBefore = 0;
    for (int kill = 0; kill < Rounds("QUARN_KILLS", 25) && !HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        engine.reset();  // A connection must not cross a fork.
        told.calls = 0;
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) {
            Guarded("the victim", playForEver);
            _exit(1);
        }
        // However slow the machine is, most kills wait for the victim to be at work.
        int status = 0;
        while (kill % 4 != 0 && told.calls == 0 && waitpid(victim, &status, WNOHANG) == 0)
            usleep(500);
        ASSERT_EQ(status, 0) << "the victim ended by itself";
        usleep(random.Range(0, 40'000));
        ::kill(victim, SIGKILL);
        waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The remembered login is in the preferences, so this needs both files whole.
        ASSERT_NO_FATAL_FAILURE(Reopen());
        const int wins = static_cast<int>(
            std::ranges::count(Store().FindAll<PlayerBattle>({}), EBattleResult::Win, &PlayerBattle::battleResult));
        const int gemsSpent = startGems + wins - Balance("GEM"), boxes = gemsSpent / 900;
        const int sold = wins + 10 * boxes - static_cast<int>(Owned("slime").size());
        EXPECT_EQ(gemsSpent % 900, 0);
        EXPECT_EQ(Balance("GOLD"), 1000 + 40 * wins + 30 * sold);
        EXPECT_EQ(StoredPlayer()->exp, 10 * wins);
        EXPECT_EQ(GameManager::ResearchLv(Race::Elf), GameManager::ResearchLv(Race::Orc));

        // All that was answered is kept, and at most the one call that was under way besides.
        const int owed = boxes - GameManager::ResearchGold();
        for (const int unanswered : {wins - told.wins.exchange(wins), boxes - told.boxes.exchange(boxes),
                                     owed - std::exchange(owedBefore, owed)})
            EXPECT_THAT(unanswered, testing::AnyOf(0, 1));
    }
    EXPECT_GT(told.wins, 0);
    EXPECT_GT(told.boxes, 0);
    munmap(&told, sizeof told);
}

}  // namespace
}  // namespace quarn
