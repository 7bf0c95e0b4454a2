// A fixture that plays the shipped game on the web back-end, against a peer on loopback that keeps its state across
// restarts. Delays and failures are set on `peer`; the friends and the service's save are in `remote`.
#pragma once

#include "peer/game_peer.h"
#include "support/game/game_test.h"

namespace quarn {

class WebGameTest : public GameTest {
protected:
    WebGameTest() { SetOptions("--backend web --service-url " + peer.Url()); }
    ~WebGameTest() override { player.reset(); }

    void Start() override {
        GameTest::Start();
        gamePeer.ServeFromFrames();
    }

    GamePeer gamePeer;
    PeerService& remote = gamePeer.service;
    LoopbackPeer& peer = gamePeer.server;
};

}  // namespace quarn
