// The service behind the peer that the game is played against. It answers the whole protocol with the local rules, on
// a save of its own. The database's built-in players stand for other people, and the first three ask to be friends.
#pragma once

#include <set>

#include "harness/loopback_peer.h"
#include "service/local/local_game_service.h"

namespace quarn {

/// The rules read the running game's definitions, so it must be called on the game's thread. They also share its
/// settings: unlike a real service, this one sees the boosts and marks one-time boxes as claimed.
class PeerService final : public LocalGameService {
public:
    /// Ids of the built-in players. All accounts of one peer share them.
    struct Friendships {
        std::set<std::string> friends;
        /// Their requests that were accepted or declined.
        std::set<std::string> answered;
        /// Those whom the player has asked.
        std::set<std::string> asked;
    };

    /// The save goes into `folder`.
    explicit PeerService(std::string folder);

    PeerAnswer Serve(const PeerRequest& request);
    /// As a login on another device would.
    void RevokeTokens();

    Friendships friendships;

private:
    struct Call;

    std::unique_ptr<RecordStore> OpenStore(const std::string& path) const override;
    void ServeRules(Call& call);
    void ServeLists(Call& call);
    void ServeFriends(Call& call);

    std::string folder;
};

}  // namespace quarn
