// One request to the web service and what came of it, with the log lines that tell of it. No line holds a secret.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http.h"

namespace quarn {

class WebRequest {
public:
    /// With `data`, the JSON text, it is a POST; without, a GET. An empty token is not sent.
    WebRequest(std::string path, std::optional<std::string> data, std::string loginToken);

    HttpRequest ToHttp(const std::string& serviceUrl) const;

    /// Set when the request has ended.
    std::optional<HttpResponse> response;

    /// The code for a failed transfer or an error status; null when there is an answer to decode.
    const char* ErrorCode() const;

    void LogSending() const;
    void LogResult() const;
    void LogError(const std::string& error) const;

private:
    const char* Method() const { return data ? "POST" : "GET"; }
    std::string MaskedAnswer() const;

    std::string path;
    std::optional<std::string> data;
    std::string loginToken;
};

}  // namespace quarn
