// Battles on automatic repeat, for as long as QUARN_BATTLES says.
#include <malloc.h>

#include "battle/base_game_play_manager.h"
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
        heap.push_back(HeapInUse());
    }

    // What may grow: the drops, the database's page cache, and the templates of foes and skills met for the first time.
    constexpr int allowance = 150'000, allowancePerBattle = 2'000;
    std::cout << "heap after " << warmUp << " battles: " << heap[warmUp] << " bytes, " << battles
              << " later: " << heap.back() << "\n";
    EXPECT_LT(heap.back() - heap[warmUp], allowance + allowancePerBattle * battles);
}

}  // namespace
}  // namespace quarn
