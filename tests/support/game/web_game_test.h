// A fixture that plays the shipped game on the web back-end, against a peer on loopback that keeps its state across
// restarts. Delays and failures are set on `peer`; the friends and the service's save are in `remote`.
#pragma once

#include <deque>
#include <future>
#include <mutex>

#include "support/game/game_test.h"
#include "support/game/peer_service.h"

namespace quarn {

class WebGameTest : public GameTest {
protected:
    WebGameTest();
    ~WebGameTest() override;

    void Start() override;

private:
    struct Waiter;

    /// The server's threads leave their requests here, and the game's frames serve them.
    PeerAnswer Enqueue(const PeerRequest& request);
    void ServeQueued();

    std::mutex mutex;
    std::deque<std::pair<PeerRequest, std::promise<PeerAnswer>>> queue;
    bool isOver = false;
    TempFolder remoteFolder;

protected:
    PeerService remote{remoteFolder.path};
    LoopbackPeer peer{[this](const PeerRequest& request) { return Enqueue(request); }};
};

}  // namespace quarn
