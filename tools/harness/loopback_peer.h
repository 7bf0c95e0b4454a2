// A real HTTP server on loopback that records what it is sent and answers as a test tells it to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarn {

struct PeerRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    /// As it came over the wire.
    std::string body;
};

struct PeerAnswer {
    std::string body = "{}";
    int status = 200;
    std::string contentType = "application/json";
    /// For a redirect.
    std::string location;
    /// The connection drops before the end of the body.
    bool isCut = false;
    double delaySeconds = 0;
};

/// Every method may be called while requests are being served.
class LoopbackPeer {
public:
    /// Runs on one of the server's threads.
    using Handler = std::function<PeerAnswer(const PeerRequest&)>;

    /// Without a handler every path answers with an empty object.
    explicit LoopbackPeer(Handler handler = {});
    ~LoopbackPeer();

    /// "http://127.0.0.1:port", on a free port.
    std::string Url() const;
    std::vector<PeerRequest> Requests() const;
    int CountOf(const std::string& path) const;

    /// The next request for the path gets this answer and never reaches the handler. Several queue up.
    void AnswerNext(const std::string& path, PeerAnswer answer);
    /// Real seconds that are added to every answer.
    void SetDelay(double seconds);
    /// Keeps the answers for the path back until it is released.
    void Hold(const std::string& path);
    void Release(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace quarn
