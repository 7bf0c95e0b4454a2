// Plays the shipped game on the web back-end, against a peer that delays its answers.
#include "core/records/records.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

TEST_F(WebGameTest, KeepsAGuestAcrossARestart) {
    peer.SetDelay(0.05);
    Play("# include new_guest\n# restart\n# include resume");
    EXPECT_EQ(peer.CountOf("/guest-login"), 1);
    EXPECT_EQ(PlayerItem::DataMap().size(), remote.Store().FindAll<PlayerItem>({}).size());
}

}  // namespace
}  // namespace quarn
