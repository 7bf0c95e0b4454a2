#include "service/web_client/web_service_client.h"

#include <fmt/format.h>

#include "engine/content/schema.h"
#include "engine/platform/http.h"
#include "engine/platform/log.h"
#include "service/web_client/secret_masking.h"

namespace quarn {
namespace {

std::vector<std::string> SecretsOf(const std::string& loginToken, const RequestBody& body) {
    std::vector<std::string> secrets{loginToken};
    for (const auto& [key, value] : body)
        if (IsSecretKey(key))
            secrets.push_back(std::get<std::string>(value));
    return secrets;
}

}  // namespace

void WebServiceClient::Describe(Schema<WebServiceClient>& schema) {
    schema.Base<BaseGameService>();
    schema.Field("serviceUrl", &WebServiceClient::serviceUrl);
    schema.Field("debug", &WebServiceClient::debug);
}

void WebServiceClient::Send(const std::string& path, const std::string& loginToken,
                            const std::optional<RequestBody>& body, Completion completion) {
    const char* method = body ? "POST" : "GET";
    HttpRequest request{.url = serviceUrl + path};
    if (!loginToken.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + loginToken);
        if (debug)
            Log::Info(fmt::format("[{}->Authorization] {}", method, path));
    }
    request.headers.emplace_back("Accept", "application/json");
    request.headers.emplace_back("Content-Type", "application/json");
    if (body) {
        const std::string data = ToJsonText(*body);
        request.body = FormEncode(data);
        if (debug)
            Log::Info(fmt::format("[POST->Data] {} {}", path, MaskSecrets(data)));
    }

    const auto secrets = SecretsOf(loginToken, body.value_or(RequestBody{}));
    const auto onDone = [this, method, path, secrets,
                         completion = std::move(completion)](const HttpResponse& response) {
        const std::string text = response.Text();
        const auto logError = [&](const std::string& error) {
            Log::Error(fmt::format("[{}->Error]{} {} {}", method, path, error, MaskSecrets(text, secrets)));
        };
        if (!response.error.empty())
            logError(response.error);
        if (debug)
            Log::Info(fmt::format("[{}->Result] {} {}", method, path, MaskSecrets(text, secrets)));

        if (!response.error.empty()) {
            const bool isNetwork =
                response.outcome == HttpResponse::Outcome::TransportFailure && !response.IsHttpError();
            completion.onFailure(isNetwork ? GameServiceErrorCode::NETWORK : GameServiceErrorCode::UNKNOW);
        } else if (!completion.onAnswer(text)) {
            logError("The answer cannot be used");
            completion.onFailure(GameServiceErrorCode::UNKNOW);
        }
    };
    HttpClient::Current().Send(request, TiedTo(this, onDone));
}

}  // namespace quarn
