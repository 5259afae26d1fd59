// The desktop HTTP client against a loopback server: success, an error status, a timeout,
// a refused connection, and polling by the engine's frame.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/platform_services.h"
#include "tests/services/loopback_server.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

// Binding to port 0 makes the system pick a free port, and getsockname reads back which one it
// was. The socket is closed without ever listening, so a connection to that port is refused.
// Nothing reserves the number after the return, so use it at once.
int ClosedLoopbackPort()
{
    const int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    ::bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socketId);
    return ntohs(address.sin_port);
}

namespace {

// This is 65536 bytes. The paths and the error text in the limit tests spell the number out, so
// they have to change together with it.
constexpr std::size_t kLimit = 64 * 1024;

class HttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client and its connections go before the
    // server shuts down and joins its thread.
    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, ASuccessfulGetCarriesStatusAndBody)
{
    auto request = client.Get(server.Url("/ok"), kLimit, 5.0);
    ASSERT_TRUE(DriveUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Response().status, 200);
    EXPECT_NE(request->Response().body.find("2.1.0"), std::string::npos);
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, AnErrorStatusIsAnError)
{
    auto request = client.Get(server.Url("/missing"), kLimit, 5.0);
    ASSERT_TRUE(DriveUntilDone(client, *request));
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->Response().status, 404);
    EXPECT_EQ(request->Response().error, "HTTP status 404");
}

TEST_F(HttpClientTest, NoAnswerWithinTheTimeoutIsAnError)
{
    // The route answers once the server shuts down, which is after this test's body, so the 0.2 s
    // timeout is what ends the request.
    auto request = client.Get(server.Url("/hang"), kLimit, 0.2);
    ASSERT_TRUE(DriveUntilDone(client, *request));
    EXPECT_TRUE(request->Failed());
    EXPECT_NE(request->Response().error.find("timed out"), std::string::npos) << request->Response().error;
}

TEST_F(HttpClientTest, ARefusedConnectionIsAnError)
{
    auto request = client.Get("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/", kLimit, 5.0);
    ASSERT_TRUE(DriveUntilDone(client, *request));
    EXPECT_TRUE(request->Failed());
    // No HTTP answer ever came, so there is no status to report and the error text alone tells
    // what happened.
    EXPECT_EQ(request->Response().status, 0);
    EXPECT_FALSE(request->Response().error.empty());
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched)
{
    // The first two name schemes other than HTTP, the third has none. Each still yields a request
    // that finishes as failed, not a null one, and the empty body shows that no local file was
    // read.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "not a url"}) {
        auto request = client.Get(url, kLimit, 1.0);
        ASSERT_TRUE(DriveUntilDone(client, *request)) << url;
        EXPECT_TRUE(request->Failed()) << url;
        EXPECT_TRUE(request->Response().body.empty()) << url;
    }
}

TEST_F(HttpClientTest, ABodyUpToTheLimitArrivesWhole)
{
    // The limit is inclusive: exactly 65536 bytes pass. The chunked route sends them as four
    // chunks of 16384 without a length, so the client has to count what arrives.
    for (const char* path : {"/size/65536", "/chunked/65536"}) {
        auto request = client.Get(server.Url(path), kLimit, 5.0);
        ASSERT_TRUE(DriveUntilDone(client, *request)) << path;
        EXPECT_TRUE(request->Succeeded()) << path << ": " << request->Response().error;
        EXPECT_EQ(request->Response().body.size(), kLimit) << path;
    }
}

TEST_F(HttpClientTest, ABodyPastTheLimitEndsTheRequestWithAClearError)
{
    // Announced, unannounced, and a chunked answer that would never end.
    for (const char* path : {"/size/65537", "/size/4000000", "/chunked/65537", "/endless"}) {
        auto request = client.Get(server.Url(path), kLimit, 5.0);
        ASSERT_TRUE(DriveUntilDone(client, *request)) << path;
        EXPECT_TRUE(request->Failed()) << path;
        EXPECT_EQ(request->Response().error, "the answer is larger than the limit of 65536 bytes") << path;
        // What had arrived before the limit is dropped, not handed over cut short. For
        // "/chunked/65537" four chunks fill the limit exactly and the single byte after them fails
        // the request.
        EXPECT_TRUE(request->Response().body.empty()) << path;
        EXPECT_EQ(client.ActiveCount(), 0u) << path;
    }
}

TEST_F(HttpClientTest, AListenerMayStartTheNextRequest)
{
    std::shared_ptr<HttpRequest> second;
    auto first = client.Get(server.Url("/ok"), kLimit, 5.0);
    // The listener calls back into the client while the first request is being driven to its end,
    // so the client must accept a new request at that moment.
    first->completed.Add([this, &second] { second = client.Get(server.Url("/missing"), kLimit, 5.0); });
    ASSERT_TRUE(DriveUntilDone(client, *first));
    ASSERT_TRUE(second);
    ASSERT_TRUE(DriveUntilDone(client, *second));
    EXPECT_EQ(second->Response().status, 404);
}

class EngineHttpTest : public EngineTest {
protected:
    LoopbackServer server;
};

TEST_F(EngineHttpTest, TheEnginesClientIsPolledEveryFrame)
{
    HttpClient& http = PlatformServices::Of(engine()).Http();
    auto* curl = dynamic_cast<CurlHttpClient*>(&http);
    ASSERT_NE(curl, nullptr);
    auto request = http.Get(server.Url("/ok"), kLimit, 5.0);
    // The function given replaces the direct client.Poll(), so the request can finish only if the
    // engine's tick polls the client.
    ASSERT_TRUE(DriveUntilDone(*curl, *request, [this] { engine().Tick(kFrameSeconds); }));
    EXPECT_TRUE(request->Succeeded());
}

}  // namespace
}  // namespace Zorvikon::Testing
