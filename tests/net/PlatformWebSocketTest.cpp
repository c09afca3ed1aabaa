// The platform WebSocket against a real Beast server on loopback: headers, binary
// messages in parts, closes both ways, and TLS that checks the chain and the name.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/net/NetContext.h"
#include "engine/net/WebSocket.h"
#include "engine/net/WebSocketUrl.h"
#include "net/ITransportHost.h"
#include "net/WebSocketClient.h"
#include "tests/net/EchoServer.h"
#include "tests/support/TestTls.h"

namespace {

using engine::NetContext;
using engine::WebSocketMessageType;
using engine::WebSocketState;

// Polls the network context until the operation completes; bounded so a fault fails
// the test instead of hanging it.
template <typename Op>
bool Await(const std::shared_ptr<Op>& op)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!op->IsDone() && std::chrono::steady_clock::now() < deadline) {
        NetContext::Poll();
    }
    // Asks again after the loop, so an operation completed by the last poll counts even if the
    // deadline has passed. True means finished, not successful: a faulted operation is done as
    // well, so callers check IsFaulted separately.
    return op->IsDone();
}

// Byte i is (i * 7 + 3) modulo 256: 3, 10, 17 and so on, with 255 at i = 36 and then 6. The
// sequence repeats after 256 bytes, so a part that is lost or out of place shows up unless it is
// shifted by a multiple of 256.
std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) {
        data[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return data;
}

// One whole message, assembled from parts of at most `capacity` bytes.
std::vector<uint8_t> ReceiveMessage(engine::IWebSocket& socket, size_t capacity, int* parts = nullptr)
{
    std::vector<uint8_t> message;
    int count = 0;
    for (;;) {
        auto op = socket.ReceiveAsync(capacity);
        EXPECT_TRUE(Await(op));
        EXPECT_FALSE(op->IsFaulted()) << engine::ExceptionMessage(op->Exception());
        // A fault ends the loop with whatever has arrived, since EndOfMessage might never come. In
        // that case *parts is left unwritten.
        if (op->IsFaulted()) {
            return message;
        }
        ++count;
        // Only the first Count bytes of the buffer belong to this part.
        message.insert(message.end(), op->buffer.begin(), op->buffer.begin() + static_cast<long>(op->Count));
        if (op->EndOfMessage) {
            break;
        }
    }
    if (parts) {
        *parts = count;
    }
    return message;
}

// Sets the process-wide CA file for one block and clears it on the way out, also when an ASSERT
// returns early. It clears rather than puts back an earlier value, so scopes must not be nested.
class ExtraCaScope {
public:
    explicit ExtraCaScope(const std::string& file) { NetContext::SetExtraCaFile(file); }
    ~ExtraCaScope() { NetContext::SetExtraCaFile({}); }
};

TEST(PlatformWebSocket, SendsCookieAndEchoesBinaryMessagesInParts)
{
    EchoServer server;
    auto socket = engine::CreateBeastWebSocket();
    // Set before connecting, because the header travels in the HTTP request that opens the
    // WebSocket.
    socket->SetRequestHeader("Cookie", "carspot_session=abc");
    auto connect = socket->ConnectAsync(server.Url());
    ASSERT_TRUE(Await(connect));
    ASSERT_FALSE(connect->IsFaulted()) << engine::ExceptionMessage(connect->Exception());
    EXPECT_EQ(socket->State(), WebSocketState::Open);
    EXPECT_EQ(server.LastCookie(), "carspot_session=abc");

    const auto big = Pattern(20000);
    auto send = socket->SendAsync(big, WebSocketMessageType::Binary, true);
    ASSERT_TRUE(Await(send));
    ASSERT_FALSE(send->IsFaulted());
    int parts = 0;
    EXPECT_EQ(ReceiveMessage(*socket, 8192, &parts), big);
    // 20000 bytes in parts of at most 8192 need at least three: 8192 + 8192 + 3616. More are
    // allowed, since a part may come back smaller than the capacity.
    EXPECT_GE(parts, 3);

    const std::vector<uint8_t> small{9, 8, 7};
    send = socket->SendAsync(small, WebSocketMessageType::Binary, true);
    ASSERT_TRUE(Await(send));
    // A short message after a long one shows that nothing of the first is left over in the second.
    EXPECT_EQ(ReceiveMessage(*socket, 8192), small);
}

TEST(PlatformWebSocket, ServerCloseIsReceivedAsACloseMessage)
{
    EchoServer server;
    auto socket = engine::CreateBeastWebSocket();
    ASSERT_TRUE(Await(socket->ConnectAsync(server.Url())));
    // The test server answers this text by closing the connection.
    const std::string close = "close";
    ASSERT_TRUE(Await(socket->SendAsync({close.begin(), close.end()}, WebSocketMessageType::Text, true)));
    auto receive = socket->ReceiveAsync(8192);
    ASSERT_TRUE(Await(receive));
    // A close from the server is an ordinary result with its own message type, not a fault, so a
    // reader has to check MessageType.
    EXPECT_FALSE(receive->IsFaulted());
    EXPECT_EQ(receive->MessageType, WebSocketMessageType::Close);
    EXPECT_NE(socket->State(), WebSocketState::Open);
    // Nothing more goes out on a closed socket.
    auto send = socket->SendAsync({1}, WebSocketMessageType::Binary, true);
    // Sending on a closed socket does not throw: the operation completes and carries the fault.
    ASSERT_TRUE(Await(send));
    EXPECT_TRUE(send->IsFaulted());
}

TEST(PlatformWebSocket, ClientCloseSendsTheStatus)
{
    EchoServer server;
    auto socket = engine::CreateBeastWebSocket();
    ASSERT_TRUE(Await(socket->ConnectAsync(server.Url())));
    auto pending = socket->ReceiveAsync(8192);  // a read may be in flight while closing
    auto close = socket->CloseAsync(engine::WebSocketCloseNormal, "");
    ASSERT_TRUE(Await(close));
    EXPECT_FALSE(close->IsFaulted());
    // The read must finish as well, or its owner would wait forever. How it ends is left open, so
    // only completion is checked.
    ASSERT_TRUE(Await(pending));
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The client's close can complete before the server has recorded the code, so this waits for
    // it separately, with its own limit.
    while (!server.LastCloseCode() && std::chrono::steady_clock::now() < deadline) {
        NetContext::Poll();
    }
    // 1000 is the WebSocket protocol's code for a normal closure.
    EXPECT_EQ(server.LastCloseCode(), 1000);
}

TEST(PlatformWebSocket, UnreachableServerFailsTheConnect)
{
    uint16_t port = 0;
    {
        EchoServer gone;  // a port that was just free
        port = gone.Port();
    }
    auto socket = engine::CreateBeastWebSocket();
    auto connect = socket->ConnectAsync("ws://127.0.0.1:" + std::to_string(port) + "/ws");
    ASSERT_TRUE(Await(connect));
    EXPECT_TRUE(connect->IsFaulted());
    // A connection that was never made ends as Aborted, while the orderly close in the test above
    // ends as Closed.
    EXPECT_EQ(socket->State(), WebSocketState::Aborted);
    // A receive on the failed socket must also complete with a fault instead of staying pending.
    auto receive = socket->ReceiveAsync(16);
    ASSERT_TRUE(Await(receive));
    EXPECT_TRUE(receive->IsFaulted());
}

TEST(PlatformWebSocket, SecureConnectionNeedsTheRightAuthorityAndName)
{
    const TestTls tls = TestTls::Make();
    const TestTls otherCa = TestTls::Make("another CA");
    // This certificate comes from an authority of its own, which its case below accepts, so the
    // name is the one thing left that can cause the refusal.
    const TestTls wrongName = TestTls::Make("carspot test CA", "DNS:elsewhere.invalid");
    struct Case {
        const char* name;
        const TestTls& serverTls;
        const std::string& caFile;
        const char* host;
        bool connects;
    };
    // The members serverTls and caFile are references. The std::string() in the third row is a
    // temporary whose life is extended to that of the array because braces bind it directly to the
    // member; a constructor taking a reference would leave it dangling.
    const Case cases[] = {
        {"trusted CA, name", tls, tls.caFile, "localhost", true},
        {"trusted CA, address", tls, tls.caFile, "127.0.0.1", true},
        {"system store only", tls, std::string(), "localhost", false},
        {"another CA", tls, otherCa.caFile, "localhost", false},
        {"certificate for another name", wrongName, wrongName.caFile, "localhost", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EchoServer server(&c.serverTls);
        // In place before ConnectAsync, so that the handshake checks the server against this
        // case's authority.
        ExtraCaScope scope(c.caFile);
        auto socket = engine::CreateBeastWebSocket();
        auto connect = socket->ConnectAsync(server.Url(c.host));
        ASSERT_TRUE(Await(connect));
        EXPECT_EQ(!connect->IsFaulted(), c.connects) << engine::ExceptionMessage(connect->Exception());
        if (c.connects) {
            // Larger than the 8192-byte capacity, so the message also has to be put together from
            // parts over TLS.
            const auto data = Pattern(10000);
            ASSERT_TRUE(Await(socket->SendAsync(data, WebSocketMessageType::Binary, true)));
            EXPECT_EQ(ReceiveMessage(*socket, 8192), data);
        }
    }
}

TEST(PlatformWebSocket, RejectsHeadersThatWouldSplitTheRequest)
{
    auto socket = engine::CreateBeastWebSocket();
    // A line break would end the header early and let the rest of the value pass as a header of
    // its own. The check is made when the header is set, before there is a connection.
    EXPECT_THROW(socket->SetRequestHeader("Cookie", "a=b\r\nX-Evil: 1"), std::invalid_argument);
    EXPECT_THROW(socket->SetRequestHeader("Bad\nName", "v"), std::invalid_argument);
    EXPECT_NO_THROW(socket->SetRequestHeader("Cookie", ""));
    // Longer than a request header can sensibly carry.
    EXPECT_THROW(socket->SetRequestHeader("Cookie", std::string(engine::MaxRequestHeaderLength + 1, 'c')),
                 std::length_error);
    EXPECT_NO_THROW(socket->SetRequestHeader("Cookie", std::string(4000, 'c')));
}

// The smallest host a client can run on: being a component, it can start the client's tasks as
// coroutines. Cookie returns a reference to the member, so the host must outlive its use, and a
// test sets the member before connecting.
class ClientHost : public engine::Component, public Orvan::ITransportHost {
public:
    engine::Coroutine Spawn(engine::Task task) override { return StartCoroutine(std::move(task)); }
    const std::string& Cookie() const override { return cookie; }
    std::string cookie = "sid=1";
};

TEST(PlatformWebSocket, AFailedConnectLogsOneLineWithTheReason)
{
    const TestTls tls = TestTls::Make();
    const TestTls otherCa = TestTls::Make("another CA");
    EchoServer secure(&tls);
    std::string unreachable;
    {
        EchoServer gone;
        unreachable = gone.Url();
    }
    struct Case {
        const char* name;
        std::string url;
        std::string cookie;
        const char* reason;
    };
    // Each reason is a piece of the expected log text. The last case uses the same URL as the
    // first but expects the cookie's length as the reason, so an oversized cookie must be reported
    // ahead of any certificate failure.
    const Case cases[] = {
        {"a refused certificate", secure.Url("localhost"), "sid=1", "certificate verify failed"},
        {"nobody listening", unreachable, "sid=1", "connect: Connection refused"},
        {"a cookie too long to send", secure.Url("localhost"), std::string(70000, 'c'), "70000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver for each case, created before the host object that is to live in its
        // world.
        engine::TestDriver driver;
        // The server's certificate comes from a different authority, which is what makes the first
        // case fail.
        ExtraCaScope scope(otherCa.caFile);
        auto* host = engine::GameObject::Create("Host")->AddComponent<ClientHost>();
        host->cookie = c.cookie;
        auto client = std::make_shared<Orvan::WebSocketClient>(*host);
        int closes = 0;
        client->OnClose.Add([&](std::exception_ptr) { ++closes; });
        engine::ScopedLogCapture log;
        auto connect = host->Spawn(client->Connect(c.url));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (closes == 0 && std::chrono::steady_clock::now() < deadline) {
            // Both calls are needed: Poll completes network operations, and Step advances the
            // coroutine that waits for them.
            NetContext::Poll();
            driver.Step();
        }
        // A few more frames, so that a second close or a second log line would show up in the
        // counts below.
        driver.StepFrames(3);
        EXPECT_EQ(closes, 1);
        // An ASSERT, because the lines after it index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("[NETWORK_CONNECTION_ERROR]"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    }
}

TEST(WebSocketUrl, ParsesWhatAConnectionNeeds)
{
    struct Case {
        const char* url;
        bool ok;
        bool secure;
        const char* host;
        const char* port;
        const char* target;
        const char* hostHeader;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:8480/ws", true, false, "127.0.0.1", "8480", "/ws", "127.0.0.1:8480"},
        {"wss://game.example/ws?x=1", true, true, "game.example", "443", "/ws?x=1", "game.example"},
        {"ws://host", true, false, "host", "80", "/", "host"},
        {"ws://host?q", true, false, "host", "80", "/?q", "host"},
        {"wss://[::1]:9/ws", true, true, "::1", "9", "/ws", "[::1]:9"},
        {"http://host/ws", false, false, "", "", "", ""},
        {"ws://", false, false, "", "", "", ""},
        {"ws://host:0/ws", false, false, "", "", "", ""},
        {"ws://host:99999/ws", false, false, "", "", "", ""},
        {"ws://host:8a/ws", false, false, "", "", "", ""},
        {"ws://user@host/ws", false, false, "", "", "", ""},
        {"ws://host/w s", false, false, "", "", "", ""},
        {"ws://ho\r\nst/ws", false, false, "", "", "", ""},
        {"ws://[::1/ws", false, false, "", "", "", ""},
        {"ws://::1/ws", false, false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The remaining fields of a refused row are placeholders and are not compared.
        if (!c.ok) {
            EXPECT_THROW(engine::WebSocketUrl::Parse(c.url), std::invalid_argument);
            continue;
        }
        const auto url = engine::WebSocketUrl::Parse(c.url);
        EXPECT_EQ(url.secure, c.secure);
        EXPECT_EQ(url.host, c.host);
        EXPECT_EQ(url.port, c.port);
        EXPECT_EQ(url.target, c.target);
        EXPECT_EQ(url.HostHeader(), c.hostHeader);
    }
}

}  // namespace
