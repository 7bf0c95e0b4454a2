/*
 * Shapes one request for the HTTP client and words the log lines about it. ToHttp and LogSending
 * can be used from the start, but ErrorCode, LogResult and LogError read the response without a
 * test and must wait until it is set. Bodies reach the log through MaskSecrets.
 */
#include "service/web_client/web_request.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "service/error_codes.h"
#include "service/web_client/secret_masking.h"

namespace quarn {

WebRequest::WebRequest(std::string path, std::optional<std::string> data, std::string loginToken)
    : path(std::move(path)), data(std::move(data)), loginToken(std::move(loginToken)) {}

HttpRequest WebRequest::ToHttp(const std::string& serviceUrl) const {
    HttpRequest request{.url = serviceUrl + path};
    if (!loginToken.empty())
        request.headers.emplace_back("Authorization", "Bearer " + loginToken);
    request.headers.emplace_back("Accept", "application/json");
    request.headers.emplace_back("Content-Type", "application/json");
    if (data)
        request.body = FormEncode(*data);
    return request;
}

// An answer that was too large counts as UNKNOW like an error status; a failed transfer is what
// gives NETWORK.
const char* WebRequest::ErrorCode() const {
    if (response->IsHttpError() || response->outcome == HttpResponse::Outcome::TooLarge)
        return GameServiceErrorCode::UNKNOW;
    return response->outcome == HttpResponse::Outcome::TransportFailure ? GameServiceErrorCode::NETWORK : nullptr;
}

void WebRequest::LogSending() const {
    if (!loginToken.empty())
        Log::Info(fmt::format("[{}->Authorization] {}", Method(), path));
    if (data)
        Log::Info(fmt::format("[POST->Data] {} {}", path, MaskSecrets(*data)));
}

void WebRequest::LogResult() const {
    Log::Info(fmt::format("[{}->Result] {} {}", Method(), path, MaskedAnswer()));
}

void WebRequest::LogError(const std::string& error) const {
    Log::Error(fmt::format("[{}->Error]{} {} {}", Method(), path, error, MaskedAnswer()));
}

std::string WebRequest::MaskedAnswer() const {
    // The answer is searched for what this request sent, in case it is quoted there. The token is
    // added separately, because it travels in a header and SecretsIn looks in the body.
    auto secrets = SecretsIn(data.value_or(""));
    secrets.push_back(loginToken);
    return MaskSecrets(response->Text(), secrets);
}

}  // namespace quarn
