/*
 * Runs a real HTTP server on a free loopback port, in a thread of its own, and lets its owner
 * script the answers. Each request passes through Serve to Answer, which records it, chooses an
 * answer and then waits out delays and holds. The owner's methods change the same state from
 * outside under one mutex, and a condition variable wakes the waiting requests.
 */
#include "harness/loopback_peer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace quarn {

struct LoopbackPeer::State {
    PeerAnswer Answer(const PeerRequest& request);
    void Serve(const httplib::Request& received, httplib::Response& response);

    // Set before the server starts and only read afterwards. It is called without the lock and
    // possibly from several threads at once.
    Handler handler;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    // Guards the requests, the queued answers, the held paths, the delay and the stopping flag.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PeerRequest> requests;
    std::map<std::string, std::deque<PeerAnswer>> queued;
    std::set<std::string> held;
    double delaySeconds = 0;
    bool isStopping = false;
};

PeerAnswer LoopbackPeer::State::Answer(const PeerRequest& request) {
    PeerAnswer answer;
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (auto& queue = queued[request.path]; !queue.empty()) {
        answer = std::move(queue.front());
        queue.pop_front();
    } else if (handler) {
        // Unlocked, so that the handler may itself call methods such as Requests or AnswerNext
        // without a deadlock, and other requests can go on.
        lock.unlock();
        answer = handler(request);
        lock.lock();
    }
    // Both delays add up: 0.5 s for the peer and 0.25 s for the answer make 0.75 s. Only stopping
    // cuts this short; a Release does not.
    changed.wait_for(lock, std::chrono::duration<double>(delaySeconds + answer.delaySeconds),
                     [&] { return isStopping; });
    // Checked after the delay, so a Hold that arrives meanwhile still catches this request. Its
    // answer is already chosen: one queued now goes to a later request.
    changed.wait(lock, [&] { return isStopping || !held.contains(request.path); });
    return answer;
}

void LoopbackPeer::State::Serve(const httplib::Request& received, httplib::Response& response) {
    const PeerAnswer answer =
        Answer({received.method, received.target, {received.headers.begin(), received.headers.end()}, received.body});
    response.status = answer.status;
    if (!answer.location.empty())
        response.set_header("Location", answer.location);
    if (!answer.isCut) {
        response.set_content(answer.body, answer.contentType);
        return;
    }
    // Announces one byte more than it sends, then fails: a body of 10 bytes is declared as 11, so
    // the client sees the connection break off. The provider runs after Serve has returned and
    // therefore holds a copy of the answer.
    response.set_content_provider(answer.body.size() + 1, answer.contentType,
                                  [answer](auto, auto, httplib::DataSink& sink) {
                                      sink.write(answer.body.data(), answer.body.size());
                                      return false;
                                  });
}

LoopbackPeer::LoopbackPeer(Handler handler) : state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    state->handler = std::move(handler);
    httplib::Server& server = state->server;
    const auto serve = [this](const auto& received, auto& response) { state->Serve(received, response); };
    server.Get(".*", serve).Post(".*", serve);

    // A login asks for nine lists at once, which is more than the library's threads and its queue of connections take.
    constexpr int atOnce = 32;
    // A delayed or held request occupies its thread while it waits.
    server.new_task_queue = [] { return new httplib::ThreadPool(atOnce); };
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    int listener = -1;
    // This hook is the way to get at the listening socket, on which a second listen() then raises
    // the backlog. It refers to a local variable, so it is removed right after binding.
    server.set_socket_options([&listener](int socket) { listener = socket; });
    state->port = server.bind_to_any_port("127.0.0.1");
    server.set_socket_options(nullptr);
    if (state->port < 0 || listen(listener, atOnce) != 0)
        throw std::runtime_error("cannot listen on loopback");

    state->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() does nothing to a server that is not yet running, so a peer destroyed at once would
    // otherwise wait for its thread forever.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackPeer::~LoopbackPeer() {
    {
        // Waiting requests must be let go before the join, since the server's thread ends only
        // after its workers do.
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    state->changed.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackPeer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

std::vector<PeerRequest> LoopbackPeer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

int LoopbackPeer::CountOf(const std::string& path) const {
    return static_cast<int>(std::ranges::count(Requests(), path, &PeerRequest::path));
}

// Queued answers come before the handler, first in first out, and each serves one request.
void LoopbackPeer::AnswerNext(const std::string& path, PeerAnswer answer) {
    const std::lock_guard lock(state->mutex);
    state->queued[path].push_back(std::move(answer));
}

void LoopbackPeer::SetDelay(double seconds) {
    const std::lock_guard lock(state->mutex);
    state->delaySeconds = seconds;
}

void LoopbackPeer::Hold(const std::string& path) {
    const std::lock_guard lock(state->mutex);
    state->held.insert(path);
}

// All waiting requests wake; those whose paths are still held go back to waiting.
void LoopbackPeer::Release(const std::string& path) {
    const std::lock_guard lock(state->mutex);
    state->held.erase(path);
    state->changed.notify_all();
}

}  // namespace quarn
