// Battles on automatic repeat, for as long as QUARN_BATTLES says.
#include <malloc.h>
#include <sqlite3.h>

#include "battle/base_game_play_manager.h"
#include "core/definitions/stage.h"
#include "core/settings/game_manager.h"
#include "instance/game_instance.h"
#include "service/local/local_game_service.h"
#include "support/game/game_test.h"
#include "support/rounds.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace quarn {
namespace {

std::int64_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

TEST_F(GameTest, MemoryStaysLevelOverRepeatedBattles) {
    constexpr int warmUp = 4;
    const int battles = Rounds("QUARN_BATTLES", 10);

    Play("# include new_guest");
    RecordStore& store = dynamic_cast<LocalGameService&>(GameInstance::GameService()).Store();
    PlayerStamina& pool = *PlayerStamina::Of(StaminaKind::Stage);
    pool.amount = 1'000'000;
    store.Update(pool);
    // Drops are records, which rightly take memory.
    Content::Current().Find<Stage>("meadow_1")->rewardItems.clear();
    GameManager::SetAutoStageValue(1);
    Play("# include start_first_stage\ntap AutoSwitch\ntap SpeedSwitch");

    // Measured as each battle's scene has come in, when the heap holds the same things every time.
    std::vector<std::int64_t> heap;
    heap.reserve(warmUp + battles + 1);
    while (std::ssize(heap) <= warmUp + battles) {
        const auto battle = BaseGamePlayManager::Singleton();
        for (int frame = 0; battle; ++frame) {
            ASSERT_LT(frame, 60 * 300) << "battle " << heap.size() << " is not followed by another";
            player->RunFrames();
        }
        // The database's page cache fills up to a limit of its own as the finished battles are stored.
        heap.push_back(HeapInUse() - sqlite3_memory_used());
    }

    // For the templates of skills and effects that are met for the first time.
    constexpr int allowance = 100'000;
    std::cout << "heap after " << warmUp << " battles: " << heap[warmUp] << " bytes, " << battles
              << " later: " << heap.back() << "\n";
    EXPECT_LT(heap.back() - heap[warmUp], allowance);
}

}  // namespace
}  // namespace quarn
