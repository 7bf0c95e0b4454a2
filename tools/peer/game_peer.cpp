/*
 * Passes requests from the server's threads to the game's thread. Enqueue leaves a request with a
 * promise and blocks on its future; each frame, the Waiter component has ServeQueued answer what
 * has gathered. The mutex guards the queue and isOver, not the service.
 */
#include "peer/game_peer.h"

#include "engine/scene/world.h"

namespace quarn {
namespace {

const PeerAnswer unavailable{.status = 503};

}  // namespace

struct GamePeer::Waiter : Component {
    void OnFrame() override { peer->ServeQueued(); }

    GamePeer* peer = nullptr;
};

GamePeer::~GamePeer() {
    // The server is the last member and so the first destroyed, right after this body. Threads
    // still blocked in Enqueue get their 503 here, and isOver turns later ones away.
    const std::lock_guard lock(mutex);
    isOver = true;
    for (auto& [request, answer] : queue)
        answer.set_value(unavailable);
}

void GamePeer::ServeFromFrames() {
    Object& object = World::Current().Create("Peer");
    object.KeepAcrossScenes();
    object.Add<Waiter>().peer = this;
}

PeerAnswer GamePeer::Enqueue(const PeerRequest& request) {
    std::unique_lock lock(mutex);
    if (isOver)
        return unavailable;
    auto answer = queue.emplace_back(request, std::promise<PeerAnswer>()).second.get_future();
    lock.unlock();
    return answer.get();
}

void GamePeer::ServeQueued() {
    std::unique_lock lock(mutex);
    // Taking the whole queue lets new requests come in while these are served.
    auto due = std::exchange(queue, {});
    lock.unlock();
    for (auto& [request, promise] : due) {
        PeerAnswer answer = service.Serve(request);
        if (tamper)
            tamper(answer);
        promise.set_value(std::move(answer));
    }
}

}  // namespace quarn
