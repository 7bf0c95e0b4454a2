/*
 * Starts a local HTTPS server with a freshly self-signed certificate and checks that the client
 * refuses it with an error that names the certificate. The server listens on its own thread, while
 * the test thread waits on the client and runs frames until the request is over.
 */
#include "engine/platform/http.h"

#include <httplib.h>

#include "support/engine_test.h"

namespace quarn {
namespace {

using Http = EngineTest;

TEST_F(Http, SendsNothingToAServerThatNobodyVouchesFor) {
    const std::string key = dataFolder.path + "/key.pem", certificate = dataFolder.path + "/certificate.pem";
    const std::string selfSign = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -keyout '" + key +
                                 "' -out '" + certificate + "' 2>/dev/null";
    ASSERT_EQ(std::system(selfSign.c_str()), 0);
    // Keeps a proxy from the environment out of the way, which could fail for reasons of its own.
    setenv("no_proxy", "localhost", 1);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    // The system picks a free port, so no fixed one can be taken already.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    HttpClient& http = HttpClient::Current();
    HttpResponse response;
    http.Send({.url = "https://localhost:" + std::to_string(port)}, [&](const HttpResponse& got) { response = got; });
    while (http.IsBusy()) {
        http.Wait(1);
        RunFrames();
    }
    // Makes listen_after_bind return, without which the join would wait forever.
    server.stop();
    serving.join();

    EXPECT_EQ(response.outcome, HttpResponse::Outcome::TransportFailure);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace quarn
