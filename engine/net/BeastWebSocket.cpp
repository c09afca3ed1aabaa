// The real platform WebSocket: Boost.Beast over Asio, TLS through OpenSSL for wss.
// Every handler runs inside NetContext::Poll on the main thread.
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/net/NetContext.h"
#include "engine/net/WebSocket.h"
#include "engine/net/WebSocketUrl.h"

namespace engine {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// One deadline for the TCP connect and the TLS handshake together, counted from the end of name
// resolution: a connect that takes 10 seconds leaves the handshake 20.
constexpr auto ConnectTimeout = std::chrono::seconds(30);

std::exception_ptr NetError(const char* what, const error_code& ec)
{
    return std::make_exception_ptr(std::runtime_error(fmt::format("{}: {}", what, ec.message())));
}

std::exception_ptr StateError(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Shared by the socket and its pending handlers, so a handler that completes after the
// socket was dropped still finds its stream.
struct SocketCore : std::enable_shared_from_this<SocketCore> {
    explicit SocketCore(asio::io_context& io) : io(io), resolver(io) {}

    asio::io_context& io;
    tcp::resolver resolver;
    // The context is declared before the stream built from it, so it is destroyed after that
    // stream.
    std::optional<ssl::context> tls;
    // ConnectAsync fills one of the two streams, plain for ws and secure for wss; until then both
    // are empty.
    std::optional<PlainStream> plain;
    std::optional<SecureStream> secure;
    WebSocketState state = WebSocketState::None;
    std::vector<std::pair<std::string, std::string>> headers;
    WebSocketUrl url;

    // Calls f with whichever stream exists, and does nothing when there is none. The two streams
    // have different types, so f has to be a generic lambda.
    template <typename F>
    void WithStream(F&& f)
    {
        if (secure) {
            f(*secure);
        } else if (plain) {
            f(*plain);
        }
    }

    beast::tcp_stream* Lowest()
    {
        if (secure) {
            return &beast::get_lowest_layer(*secure);
        }
        if (plain) {
            return &beast::get_lowest_layer(*plain);
        }
        return nullptr;
    }

    // Drops the connection without a WebSocket close handshake. Cancelling the resolver and
    // closing the TCP stream make pending handlers complete with an error on a later poll. It may
    // be called again at no cost, and a socket that already reached Closed keeps that state.
    void Abort()
    {
        resolver.cancel();
        if (auto* lowest = Lowest()) {
            lowest->close();
        }
        if (state != WebSocketState::Closed) {
            state = WebSocketState::Aborted;
        }
    }

    // The state changes before the operation completes, so whoever looks at the socket on
    // completion no longer sees it as Connecting.
    void Fail(const std::shared_ptr<NetOperation>& op, const char* what, const error_code& ec)
    {
        Abort();
        op->Complete(NetError(what, ec));
    }

    // Builds the TLS stream and ties it to the host of the parsed url, so url must be set first.
    // Failures are thrown, and ConnectAsync turns them into a failed operation.
    void MakeTls()
    {
        tls.emplace(ssl::context::tls_client);
        tls->set_default_verify_paths();
        // The extra authority is added to the system's default ones and does not replace them.
        const std::string& extra = NetContext::ExtraCaFile();
        if (!extra.empty()) {
            tls->load_verify_file(extra);
        }
        // The verify mode has to be set before the stream is made, because an OpenSSL connection
        // copies it from the context at creation.
        tls->set_verify_mode(ssl::verify_peer);
        secure.emplace(io, *tls);
        SSL* handle = secure->next_layer().native_handle();
        error_code ec;
        const auto literal = asio::ip::make_address(url.host, ec);
        if (!ec) {
            // An address literal is checked against the certificate's IP entries and
            // sends no server name.
            X509_VERIFY_PARAM* param = SSL_get0_param(handle);
            if (X509_VERIFY_PARAM_set1_ip_asc(param, literal.to_string().c_str()) != 1) {
                throw std::runtime_error("cannot set the expected server address");
            }
        } else {
            if (SSL_set_tlsext_host_name(handle, url.host.c_str()) != 1) {
                throw std::runtime_error("cannot set the server name indication");
            }
            // Peer verification alone accepts a valid certificate issued for some other host; this
            // call makes the name count as well.
            if (SSL_set1_host(handle, url.host.c_str()) != 1) {
                throw std::runtime_error("cannot set the expected server name");
            }
        }
    }

    // Runs the chain of resolve, TCP connect, TLS handshake for wss, and Upgrade, each step
    // started by the handler of the one before. The handlers hold self and op, so both outlive the
    // socket object if it is dropped midway.
    void Connect(const std::shared_ptr<NetOperation>& op)
    {
        auto self = shared_from_this();
        resolver.async_resolve(url.host, url.port, [self, op](const error_code& ec, tcp::resolver::results_type results) {
            if (ec) {
                return self->Fail(op, "resolve", ec);
            }
            // A successful resolve may already be queued when Abort runs, and cancelling no longer
            // turns it into an error. Without this check the chain would go on to connect an
            // aborted socket.
            if (self->state != WebSocketState::Connecting) {
                return op->Complete(StateError("connect cancelled"));
            }
            auto* lowest = self->Lowest();
            lowest->expires_after(ConnectTimeout);
            lowest->async_connect(results, [self, op](const error_code& ec, const tcp::endpoint&) {
                if (ec) {
                    return self->Fail(op, "connect", ec);
                }
                // Small frames go out at once: with Nagle's algorithm a write that follows an
                // unacknowledged one waits for the peer's delayed acknowledgement.
                error_code noDelay;
                self->Lowest()->socket().set_option(tcp::no_delay(true), noDelay);
                if (self->secure) {
                    self->secure->next_layer().async_handshake(ssl::stream_base::client, [self, op](const error_code& ec) {
                        if (ec) {
                            return self->Fail(op, "tls handshake", ec);
                        }
                        self->Upgrade(op);
                    });
                } else {
                    self->Upgrade(op);
                }
            });
        });
    }

    void Upgrade(const std::shared_ptr<NetOperation>& op)
    {
        // Runs inside the network poll: whatever fails here fails the connect, and
        // nothing may throw out into the frame loop.
        try {
            StartUpgrade(op);
        } catch (...) {
            Abort();
            op->Complete(std::current_exception());
        }
    }

    void StartUpgrade(const std::shared_ptr<NetOperation>& op)
    {
        // The handshake finishes after this method has returned, so its handler needs its own
        // share of the core.
        auto self = shared_from_this();
        // The WebSocket layer keeps its own time-outs from here on.
        Lowest()->expires_never();
        // The options must be in place before the handshake starts. The decorator takes a copy of
        // the headers, so one added later does not reach the request. As set() replaces a field of
        // the same name, the last of several duplicates wins, and a caller's own User-Agent
        // replaces the default.
        WithStream([&](auto& stream) {
            stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            stream.read_message_max(MaxWebSocketMessageLength);
            stream.set_option(websocket::stream_base::decorator([headers = headers](websocket::request_type& req) {
                req.set(beast::http::field::user_agent, "carspot");
                for (const auto& [name, value] : headers) {
                    req.set(name, value);
                }
            }));
            stream.async_handshake(url.HostHeader(), url.target, [self, op](const error_code& ec) {
                if (ec) {
                    return self->Fail(op, "websocket handshake", ec);
                }
                // An Abort made while this handler was waiting to run has changed the state, which
                // must not go back to Open.
                if (self->state == WebSocketState::Connecting) {
                    self->state = WebSocketState::Open;
                }
                op->Complete();
            });
        });
    }
};

// Refuses the characters that could end a header line early, and the null character.
bool ValidHeaderText(const std::string& text)
{
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return false;
        }
    }
    return true;
}

// Checks the socket's state and hands the work to the shared core. Handlers capture the core and
// never this object, so the socket can be destroyed while operations are pending. The state needs
// no lock, since calls and handlers share the main thread.
class BeastWebSocket final : public IWebSocket {
public:
    BeastWebSocket() : core_(std::make_shared<SocketCore>(NetContext::IoContext())) {}

    ~BeastWebSocket() override
    {
        // Pending handlers keep the core alive and see the cancellation on a later poll. A
        // close handshake already under way is left to finish (it has its own time-out).
        if (core_->state != WebSocketState::Closed && core_->state != WebSocketState::CloseSent) {
            core_->Abort();
        }
    }

    void SetRequestHeader(const std::string& name, const std::string& value) override
    {
        // A line break in a header would let a value inject further headers.
        if (name.empty() || !ValidHeaderText(name) || !ValidHeaderText(value)) {
            throw std::invalid_argument("request header holds a line break");
        }
        if (name.size() + value.size() > MaxRequestHeaderLength) {
            throw std::length_error(fmt::format("request header {} is {} bytes, more than {}", name.substr(0, 64),
                                                value.size(), MaxRequestHeaderLength));
        }
        core_->headers.emplace_back(name, value);
    }

    // Reports every connect failure through the returned operation, including a bad address or a
    // TLS setup error. The state never returns to None, so a socket whose connect failed cannot be
    // used again and the caller has to create a new one.
    std::shared_ptr<NetOperation> ConnectAsync(const std::string& url) override
    {
        auto op = std::make_shared<NetOperation>();
        if (core_->state != WebSocketState::None) {
            op->Complete(StateError("a socket connects once"));
            return op;
        }
        core_->state = WebSocketState::Connecting;
        try {
            core_->url = WebSocketUrl::Parse(url);
            if (core_->url.secure) {
                core_->MakeTls();
            } else {
                core_->plain.emplace(core_->io);
            }
        } catch (...) {
            core_->state = WebSocketState::Aborted;
            op->Complete(std::current_exception());
            return op;
        }
        core_->Connect(op);
        return op;
    }

    // Reads up to capacity bytes of the current message. With a capacity of 4096, a message of
    // 6000 bytes takes at least two receives, and EndOfMessage is true only on the last. Beast
    // allows one read at a time, so wait for the operation before starting the next.
    std::shared_ptr<WebSocketReceiveOperation> ReceiveAsync(size_t capacity) override
    {
        auto op = std::make_shared<WebSocketReceiveOperation>(capacity);
        // Receiving stays possible after CloseSent, as the peer may still have messages on the
        // way. Both states imply that a stream exists, so WithStream does start the read.
        if (core_->state != WebSocketState::Open && core_->state != WebSocketState::CloseSent) {
            op->Complete(StateError("receive on a socket that is not open"));
            return op;
        }
        auto core = core_;
        core_->WithStream([&](auto& stream) {
            // The bytes land directly in op->buffer, which the captured op keeps alive until the
            // handler has run.
            stream.async_read_some(asio::buffer(op->buffer), [core, op](const error_code& ec, size_t count) {
                // The peer's close frame arrives as this error. Beast has answered it by then, so
                // the state goes straight to Closed and the receive succeeds with a Close message.
                if (ec == websocket::error::closed) {
                    op->MessageType = WebSocketMessageType::Close;
                    op->EndOfMessage = true;
                    core->state = WebSocketState::Closed;
                    return op->Complete();
                }
                if (ec) {
                    // A read can also fail because a close has just completed; that socket stays
                    // Closed and does not become Aborted.
                    if (core->state != WebSocketState::Closed) {
                        core->state = WebSocketState::Aborted;
                    }
                    return op->Complete(NetError("receive", ec));
                }
                op->Count = count;
                core->WithStream([&](auto& s) {
                    op->MessageType = s.got_binary() ? WebSocketMessageType::Binary : WebSocketMessageType::Text;
                    op->EndOfMessage = s.is_message_done();
                });
                op->Complete();
            });
        });
        return op;
    }

    // Sends the data as one frame, the last of its message when endOfMessage is true. Nothing is
    // queued here and Beast allows one write at a time, so the previous send must complete first.
    std::shared_ptr<NetOperation> SendAsync(std::vector<uint8_t> data, WebSocketMessageType type,
                                            bool endOfMessage) override
    {
        auto op = std::make_shared<NetOperation>();
        if (core_->state != WebSocketState::Open) {
            op->Complete(StateError("send on a socket that is not open"));
            return op;
        }
        if (type == WebSocketMessageType::Close) {
            op->Complete(StateError("a close goes through CloseAsync"));
            return op;
        }
        auto core = core_;
        // Asio does not copy the bytes it is given, so the handler shares ownership of the payload
        // until the write has ended.
        auto payload = std::make_shared<std::vector<uint8_t>>(std::move(data));
        core_->WithStream([&](auto& stream) {
            stream.binary(type == WebSocketMessageType::Binary);
            stream.async_write_some(endOfMessage, asio::buffer(*payload), [core, op, payload](const error_code& ec, size_t) {
                if (ec) {
                    if (core->state != WebSocketState::Closed) {
                        core->state = WebSocketState::Aborted;
                    }
                    return op->Complete(NetError("send", ec));
                }
                op->Complete();
            });
        });
        return op;
    }

    // From Open it starts the close handshake and completes when that ends. While connecting there
    // is no session to close, so the connection is dropped, and the pending connect completes
    // through its own handler. In the remaining states there is nothing to do and the operation
    // completes at once.
    std::shared_ptr<NetOperation> CloseAsync(uint16_t status, const std::string& reason) override
    {
        auto op = std::make_shared<NetOperation>();
        switch (core_->state) {
        case WebSocketState::Open:
        case WebSocketState::CloseReceived: {
            // Set before the handshake starts, so that SendAsync refuses further data and a second
            // CloseAsync does not start another close.
            core_->state = WebSocketState::CloseSent;
            auto core = core_;
            core_->WithStream([&](auto& stream) {
                stream.async_close(websocket::close_reason(static_cast<websocket::close_code>(status), reason), [core, op](const error_code& ec) {
                    // The socket counts as Closed even if the handshake failed. Abort then only
                    // releases the connection, because it leaves Closed as it is. A cancelled
                    // close is reported as a success.
                    core->state = WebSocketState::Closed;
                    if (ec && ec != asio::error::operation_aborted) {
                        core->Abort();
                        return op->Complete(NetError("close", ec));
                    }
                    op->Complete();
                });
            });
            break;
        }
        case WebSocketState::Connecting:
            core_->Abort();
            op->Complete();
            break;
        default:
            op->Complete();
            break;
        }
        return op;
    }

    WebSocketState State() const override { return core_->state; }

private:
    std::shared_ptr<SocketCore> core_;
};

// Holds the replacement factory, empty until SetWebSocketFactory is called.
WebSocketFactory& Factory()
{
    static WebSocketFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<IWebSocket> CreateBeastWebSocket() { return std::make_unique<BeastWebSocket>(); }

std::unique_ptr<IWebSocket> CreateWebSocket()
{
    auto& factory = Factory();
    return factory ? factory() : CreateBeastWebSocket();
}

// Affects only sockets created afterwards; an empty factory brings back the Beast one.
void SetWebSocketFactory(WebSocketFactory factory) { Factory() = std::move(factory); }

}  // namespace engine
