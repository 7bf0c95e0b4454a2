/*
 * Runs web requests as routines. Get and Post start a routine that sends one WebRequest, waits
 * frame by frame until the transfer has set its response, logs the outcome and hands the finished
 * request to onDone.
 */
#include "service/web_client/web_service_client.h"

#include "engine/content/schema.h"

namespace quarn {

void WebServiceClient::Describe(Schema<WebServiceClient>& schema) {
    schema.Base<BaseGameService>();
    schema.Field("serviceUrl", &WebServiceClient::serviceUrl);
    schema.Field("debug", &WebServiceClient::debug);
}

void WebServiceClient::Get(std::string path, OnDone onDone, std::string loginToken) {
    Start(GetRoutine(std::move(path), std::move(onDone), std::move(loginToken)));
}

void WebServiceClient::Post(std::string path, OnDone onDone, std::string data, std::string loginToken) {
    Start(PostRoutine(std::move(path), std::move(onDone), std::move(data), std::move(loginToken)));
}

Routine WebServiceClient::GetRoutine(std::string path, OnDone onDone, std::string loginToken) {
    // Leaving the data out is what makes the request a GET.
    return RequestRoutine(std::make_shared<WebRequest>(path, std::nullopt, loginToken), std::move(onDone));
}

Routine WebServiceClient::PostRoutine(std::string path, OnDone onDone, std::string data, std::string loginToken) {
    return RequestRoutine(std::make_shared<WebRequest>(path, data, loginToken), std::move(onDone));
}

// The request is shared with its transfer, which outlives a routine that ends with its component.
Routine WebServiceClient::RequestRoutine(std::shared_ptr<WebRequest> request, OnDone onDone) {
    if (debug)
        request->LogSending();
    HttpClient::Current().Send(request->ToHttp(serviceUrl),
                               [request](const HttpResponse& response) { request->response = response; });
    while (!request->response)
        co_await NextFrame();

    // Errors are logged even with debug off; with it on, the same answer is logged a second time
    // as the result.
    if (request->ErrorCode())
        request->LogError(request->response->error);
    if (debug)
        request->LogResult();
    // Runs after failures too, so a callback has to look at ErrorCode before it uses the answer.
    // It may be empty.
    if (onDone)
        onDone(*request);
}

}  // namespace quarn
