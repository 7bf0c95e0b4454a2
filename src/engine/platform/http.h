// HTTP requests that never make a frame wait. The engine steps them, and answers arrive in the order in which they end.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarn {

struct HttpRequest {
    /// http or https, whose certificate is checked. Redirects are followed, but never from https to http.
    std::string url;
    /// One with a control character is left out. "Authorization" does not follow a redirect to another host.
    std::vector<std::pair<std::string, std::string>> headers;
    /// With a body it is a POST, without one a GET.
    std::optional<std::string> body;
};

struct HttpResponse {
    enum class Outcome { Answered, TransportFailure, TooLarge };

    Outcome outcome = Outcome::Answered;
    /// 0 when not even the headers arrived.
    int status = 0;
    std::string contentType;
    std::string body;
    /// Empty unless the transfer failed or the status is an error.
    std::string error;

    bool IsHttpError() const { return status >= 400; }
    /// The body in UTF-8, from the character set that `contentType` names; as it is when that is none or unknown.
    std::string Text() const;
};

/// Percent-encodes all but letters, digits and `-_.~*()`, with lower-case digits and "%20" for a space.
std::string FormEncode(std::string_view text);

class HttpClient {
public:
    using OnDone = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t largestBody = 16 << 20;

    HttpClient();
    ~HttpClient();

    static HttpClient& Current();

    /// A transfer that moves no byte for so many seconds of the device's clock fails.
    double stallSeconds = 30;

    /// `onDone` runs once, from a later `Step`; never, if the run ends first.
    void Send(const HttpRequest& request, OnDone onDone);
    void Step();

    bool IsBusy() const { return !transfers.empty(); }
    /// For whoever runs frames faster than real time: lets so many seconds pass, or fewer once a request has ended.
    void Wait(double seconds);

private:
    struct Session;
    struct Transfer;

    /// Moves the bytes that can be moved now, and answers whether any transfer has ended.
    bool Advance();

    std::unique_ptr<Session> session;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace quarn
