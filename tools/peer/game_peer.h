// A web service on loopback for the running game to play against. It keeps its state while the game restarts.
#pragma once

#include <deque>
#include <future>
#include <mutex>

#include "harness/temp_folder.h"
#include "peer/peer_service.h"

namespace quarn {

class GamePeer {
public:
    /// End the game first.
    ~GamePeer();

    /// Call it after each start of the game: the server's threads only queue the requests, and the frames serve them.
    void ServeFromFrames();

    /// May change each answer before it is sent. Runs on the game's thread.
    std::function<void(PeerAnswer&)> tamper;

private:
    struct Waiter;

    PeerAnswer Enqueue(const PeerRequest& request);
    void ServeQueued();

    std::mutex mutex;
    std::deque<std::pair<PeerRequest, std::promise<PeerAnswer>>> queue;
    bool isOver = false;
    TempFolder folder;

public:
    PeerService service{folder.path};
    LoopbackPeer server{[this](const PeerRequest& request) { return Enqueue(request); }};
};

}  // namespace quarn
