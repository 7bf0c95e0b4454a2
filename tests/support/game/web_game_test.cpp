/*
 * Carries requests over to the game's frames: Enqueue blocks its caller until the waiter's next
 * frame has `remote` answer, so it must not be called from the thread that runs the frames.
 */
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

const PeerAnswer unavailable{.status = 503};

}  // namespace

struct WebGameTest::Waiter : Component {
    void OnFrame() override { test->ServeQueued(); }

    WebGameTest* test = nullptr;
};

WebGameTest::WebGameTest() {
    SetOptions("--backend web --service-url " + peer.Url());
}

WebGameTest::~WebGameTest() {
    // No frame will serve the queue after this, so what still waits is answered with 503, and
    // `isOver` turns later requests away.
    player.reset();
    const std::lock_guard lock(mutex);
    isOver = true;
    for (auto& [request, answer] : queue)
        answer.set_value(unavailable);
}

void WebGameTest::Start() {
    GameTest::Start();
    Object& object = player->GameEngine().world.Create("Peer");
    object.KeepAcrossScenes();
    object.Add<Waiter>().test = this;
}

PeerAnswer WebGameTest::Enqueue(const PeerRequest& request) {
    std::unique_lock lock(mutex);
    if (isOver)
        return unavailable;
    auto answer = queue.emplace_back(request, std::promise<PeerAnswer>()).second.get_future();
    lock.unlock();
    return answer.get();
}

void WebGameTest::ServeQueued() {
    std::unique_lock lock(mutex);
    auto due = std::exchange(queue, {});
    // Unlocked while serving, so that new requests can queue for the next frame.
    lock.unlock();
    for (auto& [request, answer] : due)
        answer.set_value(remote.Serve(request));
}

}  // namespace quarn
