/*
 * Runs HTTP requests side by side on one curl multi handle without blocking a frame. `Send` starts
 * a `Transfer`, `Advance` moves bytes and marks what has ended, and `Step` takes the ended ones
 * out of the list and runs their callbacks. Curl hands the address of a `Transfer` back to its
 * static callbacks, so each one lives behind a `unique_ptr` and does not move when the list grows.
 * `Wait` advances too but answers nobody: what ends there stays in the list for the next `Step`.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>

#include "engine/run_wide.h"
#include "engine/scene/fault.h"

namespace quarn {
namespace {

// A steady clock, so that setting the device's date neither ends a transfer nor prolongs it.
double RealNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A line break inside a value would begin another header line. The bytes are taken as unsigned, or
// those of UTF-8 text, from 0x80 up, could count as negative and be refused.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

}  // namespace

// Made by the first `Send`. `HttpClient` declares it before `transfers`, so it is destroyed after
// them, once each has left the multi handle.
struct HttpClient::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

struct HttpClient::Transfer {
    Transfer(CURLM* multi, const HttpRequest& request, OnDone onDone);
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t OnHeader(char*, std::size_t, std::size_t count, void* transfer);
    static int OnProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
    void End(CURLcode code);

    CURLM* multi;
    // Declared before `easy` and so freed after it, because the handle keeps a bare pointer to
    // this list.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    OnDone onDone;
    HttpResponse response;
    curl_off_t bytesMoved = 0;
    double lastMovement = RealNow();
    bool hasEnded = false;
};

HttpClient::Transfer::Transfer(CURLM* multi, const HttpRequest& request, OnDone onDone)
    : multi(multi), onDone(std::move(onDone)) {
    for (const auto& [name, value] : request.headers)
        if (!HasControlCharacter(name + value))
            AddHeader(name + ": " + value);
    AddHeader("Expect:");  // Or a long body would first ask leave to be sent.

    CURL* handle = easy.get();
    const bool isSecure = strncasecmp(request.url.c_str(), "https:", 6) == 0;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    if (request.body) {
        // The size goes first, because the next option copies that many bytes; without it the copy
        // would end at the first zero byte. Thanks to the copy the request need not outlive this
        // constructor.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
        // When a kept connection dies curl sends the request again, which could make a purchase twice.
        curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    }
    // A handle that cannot be added ends like any other transfer, so its `onDone` still hears of
    // the failure from a later `Step`.
    if (curl_multi_add_handle(multi, handle) != CURLM_OK)
        End(CURLE_FAILED_INIT);
}

std::size_t HttpClient::Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    HttpResponse& response = static_cast<Transfer*>(transfer)->response;
    // Answering less than `count` makes curl break off with a write error. The outcome is set
    // before that, so that `End` can tell this case from a failed connection. A body of exactly
    // 16777216 bytes still passes.
    if (response.body.size() + count > largestBody) {
        response.outcome = HttpResponse::Outcome::TooLarge;
        return 0;
    }
    response.body.append(bytes, count);
    return count;
}

std::size_t HttpClient::Transfer::OnHeader(char*, std::size_t, std::size_t count, void* transfer) {
    // Header lines count as movement too, so a chain of redirects without bodies does not look
    // stalled.
    static_cast<Transfer*>(transfer)->lastMovement = RealNow();
    return count;
}

int HttpClient::Transfer::OnProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // Curl also calls this while nothing moves, so only a changed sum renews the time: from 0 to
    // 500 does, from 500 to 500 does not.
    if (std::exchange(self.bytesMoved, received + sent) != received + sent)
        self.lastMovement = RealNow();
    return 0;
}

void HttpClient::Transfer::End(CURLcode code) {
    hasEnded = true;
    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
    curl_multi_remove_handle(multi, easy.get());
    response.status = static_cast<int>(status);
    // The text belongs to the curl handle, so it is copied; it is null when the answer named no
    // type.
    response.contentType = contentType ? contentType : "";

    // Asked before `code`, which holds an error here as well, since `OnBody` broke the transfer
    // off. A status such as 404 is no transport failure: the outcome stays `Answered` and the body
    // is kept.
    if (response.outcome == HttpResponse::Outcome::TooLarge) {
        response.error = "The answer is too large";
        response.body = {};
    } else if (code != CURLE_OK) {
        response.outcome = HttpResponse::Outcome::TransportFailure;
        response.error = curl_easy_strerror(code);
    } else if (response.IsHttpError()) {
        response.error = "HTTP " + std::to_string(status);
    }
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Current() {
    return RunWide<HttpClient>();
}

void HttpClient::Send(const HttpRequest& request, OnDone onDone) {
    if (!session)
        session = std::make_unique<Session>();
    transfers.push_back(std::make_unique<Transfer>(session->multi, request, std::move(onDone)));
}

// Needs a session, so both callers ask `IsBusy` first: a transfer in the list means that `Send`
// has made one.
bool HttpClient::Advance() {
    int running = 0, queued = 0;
    curl_multi_perform(session->multi, &running);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &queued)) {
        const auto ended =
            std::ranges::find(transfers, message->easy_handle, [](const auto& each) { return each->easy.get(); });
        if (message->msg == CURLMSG_DONE && ended != transfers.end())
            (*ended)->End(message->data.result);
    }
    for (const auto& transfer : transfers)
        if (!transfer->hasEnded && RealNow() - transfer->lastMovement >= stallSeconds)
            transfer->End(CURLE_OPERATION_TIMEDOUT);
    return std::ranges::any_of(transfers, &Transfer::hasEnded);
}

void HttpClient::Step() {
    if (!IsBusy() || !Advance())
        return;
    // Taken out first, because an answer may send the next request.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : transfers)
        if (transfer->hasEnded)
            ended.push_back(std::move(transfer));
    // Drops the pointers emptied above, so `IsBusy` is right when the callbacks run. Transfers
    // that ended in the same step are answered in the order in which they were sent.
    std::erase(transfers, nullptr);
    for (const auto& transfer : ended)
        Guarded("a web answer", [&] { transfer->onDone(transfer->response); });
}

void HttpClient::Wait(double seconds) {
    const double end = RealNow() + seconds;
    // Bytes are moved before the time is looked at, so even a wait of 0 seconds advances once. The
    // poll sleeps at least 1 ms, since 0.0004 seconds left would be cut to 0 and the loop would
    // spin.
    while (IsBusy() && !Advance() && RealNow() < end)
        curl_multi_poll(session->multi, nullptr, 0, std::max(1, static_cast<int>((end - RealNow()) * 1000)), nullptr);
}

}  // namespace quarn
