/*
 * Runs a small game server in the process: HTTP or HTTPS for a metrics page and custom GETs, and a
 * WebSocket at /ws whose frames go to a session hub. A client first asks for the metrics, receives
 * a cookie there and presents it when it upgrades. A single thread runs the accept loop, the
 * connections and the random drop timer. Callers on other threads change routes, faults and
 * statistics under one mutex, while frames to send are posted to the network thread. Start creates
 * the network objects and Stop joins the thread before destroying them.
 */
#include "tools/emulator/GameServerEmulator.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

namespace emulator {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

constexpr const char* CookieName = "carspot_session";
// Applies to the TLS handshake and, started afresh, to each HTTP request. It is lifted once a
// connection becomes a WebSocket.
constexpr auto HttpTimeout = std::chrono::seconds(30);

uint64_t SystemClockMs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
}

// Removes spaces and tabs at both ends; text made of nothing else gives an empty string.
std::string Trim(std::string_view text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// The value of our cookie in a Cookie header ("a=b; c=d"), or empty.
std::string CookieValue(std::string_view header)
{
    size_t pos = 0;
    // For "a=b; c=d" the first pair ends at 3, the second runs from 4 to the end at 8, and pos
    // becomes 9, which ends the loop. The min turns "no semicolon found" into the end of the text,
    // so the last pair is read too.
    while (pos <= header.size()) {
        const size_t end = std::min(header.find(';', pos), header.size());
        const std::string pair = Trim(header.substr(pos, end - pos));
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == CookieName) {
            // The split is at the first equals sign, so a value may itself contain one.
            return pair.substr(eq + 1);
        }
        pos = end + 1;
    }
    return {};
}

// Runs the handlers until the context is stopped or out of work, as io_context::run does;
// after the last handler it keeps polling for up to `window` before it sleeps in the kernel.
void RunLoop(asio::io_context& io, std::chrono::microseconds window)
{
    using Clock = std::chrono::steady_clock;
    // With no window there is nothing to poll for, and the plain blocking loop does the same work.
    if (window.count() <= 0) {
        io.run();
        return;
    }
    auto lastWork = Clock::now();
    // Polling avoids the delay of waking a sleeping thread when the next message comes soon; the
    // price is a busy core for up to the window. The context counts as stopped after Stop and also
    // when it runs out of work, so both end the loop.
    while (!io.stopped()) {
        if (io.poll() > 0) {
            lastWork = Clock::now();
        } else if (Clock::now() - lastWork >= window) {
            // Blocks until a handler has run or the context is stopped. The window then starts
            // again, because more work often follows.
            io.run_one();  // sleeps until something is ready
            lastWork = Clock::now();
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace

// State shared by the public methods and the network thread. The mutex guards the GET handler,
// routes, faults, statistics, cookies and hub calls. The drop range and, once the thread runs, the
// timer belong to the network thread and are changed there without the lock.
struct GameServerEmulator::Core {
    // Asked for GETs other than the metrics page; an empty result becomes a 404. It runs on the
    // network thread with the mutex held, so a slow handler holds up the whole server.
    std::function<std::optional<std::string>(const std::string& target)> httpGet;

    // The options are declared first and so are ready when the seeds are read. Fixed seeds make
    // cookies and drop times repeat from run to run.
    explicit Core(EmulatorOptions opts)
        : options(std::move(opts)),
          cookieRandom(options.seed ^ 0x9e3779b97f4a7c15ULL),
          dropRandom(options.seed + 7)
    {
        // Must come before the hub is built, since the hub is given the clock.
        if (!options.clock) {
            options.clock = SystemClockMs;
        }
        hub = std::make_unique<SessionHub>(routes, faults, stats, options.clock, options.seed);
        // A certificate or key that cannot be parsed throws here, in the constructor, and not
        // later in Start.
        if (options.tls) {
            tls.emplace(ssl::context::tls_server);
            tls->use_certificate_chain(asio::buffer(options.tls->certificateChainPem));
            tls->use_private_key(asio::buffer(options.tls->privateKeyPem), ssl::context::pem);
        }
    }

    // Two 64-bit numbers make a token of 32 hex digits. It is remembered and stays valid for the
    // life of this object, also across Stop and Start. The result has the form name=token, ready
    // for a Set-Cookie header.
    std::string IssueCookie()
    {
        std::lock_guard lock(mu);
        std::string token = fmt::format("{:016x}{:016x}", cookieRandom(), cookieRandom());
        cookies.insert(token);
        return fmt::format("{}={}", CookieName, token);
    }

    bool CookieAccepted(std::string_view header)
    {
        std::lock_guard lock(mu);
        // When no cookie is required, the header is not looked at and nothing is counted as
        // rejected.
        if (!options.requireCookie) {
            return true;
        }
        const std::string value = CookieValue(header);
        if (!value.empty() && cookies.contains(value)) {
            return true;
        }
        ++stats.cookieRejected;
        return false;
    }

    void DoAccept();
    void ArmDropTimer();

    EmulatorOptions options;
    // Recursive because route, GET and change callbacks run with the lock held and may call public
    // methods such as Stats or PushNotify, which lock again on the same thread.
    mutable std::recursive_mutex mu;
    RouteTable routes;
    EmulatorFaults faults;
    EmulatorStats stats;
    std::set<std::string> cookies;
    std::mt19937_64 cookieRandom;
    std::mt19937 dropRandom;
    // Range of the pause between random drops in milliseconds; a maximum of 0 turns them off.
    int dropMinMs = 0;
    int dropMaxMs = 0;
    // Declared after the routes, faults and statistics it is built with, so it is destroyed before
    // them.
    std::unique_ptr<SessionHub> hub;
    std::optional<ssl::context> tls;
    // The port really bound, which differs from the option when that is 0.
    uint16_t port = 0;
    // Created by Start, destroyed by Stop, in this order: pending handlers (and the
    // connections they hold) go with the context, before anything above.
    std::unique_ptr<asio::io_context> io;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<asio::steady_timer> dropTimer;
    std::thread thread;
};

namespace {

// One client, first as HTTP and after an upgrade as a WebSocket; Next is the plain or TLS stream
// underneath. Pending operations hold a shared pointer to the object, which keeps it alive without
// an owner elsewhere. Its state is used on the network thread alone, so it needs no lock of its
// own; Send and Drop may come from other threads and therefore post.
template <class Next>
class Connection final : public ILink, public std::enable_shared_from_this<Connection<Next>> {
public:
    template <class... Args>
    Connection(GameServerEmulator::Core& core, Args&&... args) : core_(core), ws_(std::forward<Args>(args)...)
    {
    }

    // Separate from the constructor because shared_from_this works only once a shared pointer owns
    // the object. A failed handshake starts nothing new, so the last reference goes and the socket
    // closes.
    void Start()
    {
        auto self = this->shared_from_this();
        if constexpr (std::is_same_v<Next, beast::tcp_stream>) {
            ReadHttp();
        } else {
            beast::get_lowest_layer(ws_).expires_after(HttpTimeout);
            ws_.next_layer().async_handshake(ssl::stream_base::server, [self](const error_code& ec) {
                if (!ec) {
                    self->ReadHttp();
                }
            });
        }
    }

    void Send(std::vector<uint8_t> frame) override
    {
        auto self = this->shared_from_this();
        // Posting moves the work to the network thread and keeps the order of calls. The lambda is
        // mutable so that the frame can be moved on and not copied.
        asio::post(ws_.get_executor(), [self, frame = std::move(frame)]() mutable {
            self->Queue(std::move(frame), false);
        });
    }

    void Drop() override
    {
        auto self = this->shared_from_this();
        // Takes the same queue as frames, so whatever was sent before the drop is still written
        // first.
        asio::post(ws_.get_executor(), [self] { self->Queue({}, true); });
    }

private:
    // Either one message or, with close set, the mark at which the connection ends.
    struct Item {
        std::vector<uint8_t> bytes;
        bool close = false;
    };

    void ReadHttp()
    {
        auto self = this->shared_from_this();
        // On a kept-alive connection the previous request is still here and must be cleared before
        // the next is read. The buffer is kept, since it may already hold the start of that
        // request.
        request_ = {};
        beast::get_lowest_layer(ws_).expires_after(HttpTimeout);
        http::async_read(ws_.next_layer(), buffer_, request_, [self](const error_code& ec, size_t) {
            if (!ec) {
                self->OnHttp();
            }
        });
    }

    void OnHttp()
    {
        // Tested first because an upgrade is also a GET and would otherwise be taken for a normal
        // page. A refusal here is still a plain HTTP answer.
        if (websocket::is_upgrade(request_)) {
            if (request_.target() != "/ws") {
                return Reply(http::status::not_found, "no such path");
            }
            if (!core_.CookieAccepted(std::string(request_[http::field::cookie]))) {
                return Reply(http::status::unauthorized, "no session cookie");
            }
            return Upgrade();
        }
        // Handled before the custom handler, so that handler does not see this path. Each request
        // is given a new cookie.
        if (request_.method() == http::verb::get && request_.target() == "/server/metrics") {
            {
                std::lock_guard lock(core_.mu);
                ++core_.stats.metricsRequests;
            }
            return Reply(http::status::ok, "{}", core_.IssueCookie());
        }
        if (request_.method() == http::verb::get) {
            std::optional<std::string> body;
            {
                // The lock covers the handler call and is released before the reply is started.
                std::lock_guard lock(core_.mu);
                if (core_.httpGet) {
                    body = core_.httpGet(std::string(request_.target()));
                }
            }
            if (body) {
                return Reply(http::status::ok, *body);
            }
        }
        Reply(http::status::not_found, "no such path");
    }

    void Reply(http::status status, const std::string& body, const std::string& cookie = {})
    {
        auto self = this->shared_from_this();
        // The write returns at once and refers to the response until it is finished, so the
        // handler shares ownership of it.
        auto response = std::make_shared<http::response<http::string_body>>(status, request_.version());
        response->set(http::field::server, "carspot-emulator");
        response->set(http::field::content_type, "text/plain");
        if (!cookie.empty()) {
            response->set(http::field::set_cookie, cookie);
        }
        // Only a 200 keeps the connection open, and only if the client wants that; after an error
        // reply it is closed.
        const bool keepAlive = status == http::status::ok && request_.keep_alive();
        response->keep_alive(keepAlive);
        response->body() = body;
        // Sets the content length from the body, so it must come after the body is assigned.
        response->prepare_payload();
        http::async_write(ws_.next_layer(), *response, [self, response, keepAlive](const error_code& ec, size_t) {
            if (!ec && keepAlive) {
                self->ReadHttp();
            } else {
                self->Shutdown();
            }
        });
    }

    void Upgrade()
    {
        auto self = this->shared_from_this();
        // The WebSocket layer brings its own timeouts. With the HTTP deadline still running, the
        // session would be cut after 30 seconds.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.binary(true);
        // The upgrade request has been read already, so it is passed in; without it the accept
        // would wait for a second one.
        ws_.async_accept(request_, [self](const error_code& ec) {
            if (ec) {
                return;
            }
            {
                std::lock_guard lock(self->core_.mu);
                self->core_.hub->OnOpen(self);
            }
            // Set once the hub knows the link, so that Closed reports just the links the hub was
            // told about. Frames the hub sends from OnOpen are merely posted and go out after this
            // handler.
            self->open_ = true;
            self->ReadFrame();
        });
    }

    void ReadFrame()
    {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](const error_code& ec, size_t) {
            if (ec) {
                return self->Closed();
            }
            const auto data = self->buffer_.cdata();
            const auto* bytes = static_cast<const uint8_t*>(data.data());
            // The bytes are copied out because the buffer is emptied and reused. A flat buffer
            // holds them in one piece, so a pointer and a size are enough.
            std::vector<uint8_t> frame(bytes, bytes + data.size());
            self->buffer_.consume(self->buffer_.size());
            {
                std::lock_guard lock(self->core_.mu);
                self->core_.hub->OnFrame(self, frame);
            }
            if (!self->closed_) {
                self->ReadFrame();
            }
        });
    }

    void Closed()
    {
        // Reached from a failed read and from Shutdown, and closing the socket makes a pending
        // read fail, so both can happen. The flag lets just the first one tell the hub.
        if (!open_) {
            return;
        }
        open_ = false;
        std::lock_guard lock(core_.mu);
        core_.hub->OnClose(this->shared_from_this());
    }

    void Queue(std::vector<uint8_t> bytes, bool close)
    {
        if (closed_) {
            return;
        }
        out_.push_back(Item{std::move(bytes), close});
        // A WebSocket stream allows one write at a time. While one is running, the item waits in
        // the queue, and the completion handler picks it up.
        if (!writing_) {
            WriteNext();
        }
    }

    void WriteNext()
    {
        if (out_.empty() || closed_) {
            writing_ = false;
            return;
        }
        // Everything queued before the mark has been written by now; what came after it is thrown
        // away.
        if (out_.front().close) {
            out_.clear();
            writing_ = false;
            Shutdown();
            return;
        }
        writing_ = true;
        auto self = this->shared_from_this();
        // Told the size just before the write, on the network thread and without the mutex.
        if (core_.options.onMessageWrite) {
            core_.options.onMessageWrite(out_.front().bytes.size());
        }
        // The write refers to the bytes of the front item, so that item is removed only on
        // completion. Adding to the end of a deque does not move its other elements.
        ws_.async_write(asio::buffer(out_.front().bytes), [self](const error_code& ec, size_t) {
            if (ec) {
                self->out_.clear();
                self->writing_ = false;
                return;
            }
            self->out_.pop_front();
            self->WriteNext();
        });
    }

    // An abrupt end, as a dropped mobile connection looks to the client.
    void Shutdown()
    {
        // Set first, so that frames still arriving through Queue are ignored. The socket is then
        // closed directly, without a WebSocket or TLS goodbye.
        closed_ = true;
        error_code ignored;
        auto& socket = beast::get_lowest_layer(ws_).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        Closed();
    }

    // A plain reference: Stop destroys the context, and with it the waiting handlers that hold
    // connections, before the core goes.
    GameServerEmulator::Core& core_;
    websocket::stream<Next> ws_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::deque<Item> out_;
    bool writing_ = false;
    bool open_ = false;
    bool closed_ = false;
};

}  // namespace

void GameServerEmulator::Core::DoAccept()
{
    acceptor->async_accept([this](const error_code& ec, tcp::socket socket) {
        if (ec) {
            // The accept was cancelled, so the loop ends here; after other errors it tries again.
            if (ec == asio::error::operation_aborted) {
                return;
            }
            return DoAccept();
        }
        // The system has already completed the connection, so refusing means closing it at once.
        // The flag is read per connection, and a change applies from the next one.
        bool refuse = false;
        {
            std::lock_guard lock(mu);
            refuse = faults.refuseConnections;
            ++(refuse ? stats.refusedConnections : stats.connections);
        }
        if (!refuse) {
            // Answers go out at once, not held back behind the previous write's acknowledgement.
            error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
        }
        if (refuse) {
            error_code ignored;
            socket.close(ignored);
        } else if (tls) {
            // The arguments after the core go on to the stream's constructor. The temporary
            // pointer is gone after this statement; the operation that Start began keeps the
            // connection alive.
            std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(*this, std::move(socket), *tls)->Start();
        } else {
            std::make_shared<Connection<beast::tcp_stream>>(*this, std::move(socket))->Start();
        }
        DoAccept();
    });
}

void GameServerEmulator::Core::ArmDropTimer()
{
    // Ends the chain of timers as well: with a maximum of 0 or less, no new wait is started.
    if (dropMaxMs <= 0) {
        return;
    }
    // Both ends are included, so 200 and 500 give a pause from 200 to 500 ms. The minimum must not
    // be above the maximum.
    std::uniform_int_distribution<int> pick(dropMinMs, dropMaxMs);
    dropTimer->expires_after(std::chrono::milliseconds(pick(dropRandom)));
    // A cancelled wait arrives with an error and must not start the next one; DropRandomly does
    // that itself.
    dropTimer->async_wait([this](const error_code& ec) {
        if (ec) {
            return;
        }
        {
            std::lock_guard lock(mu);
            hub->DropAll();
        }
        ArmDropTimer();
    });
}

GameServerEmulator::GameServerEmulator(EmulatorOptions options) : core_(std::make_shared<Core>(std::move(options))) {}

// The thread has to be joined before it is destroyed, or the program would be terminated.
GameServerEmulator::~GameServerEmulator() { Stop(); }

void GameServerEmulator::Start()
{
    // A second call while running does nothing; after Stop, a new start is possible.
    if (core_->io) {
        return;
    }
    core_->io = std::make_unique<asio::io_context>(1);
    core_->acceptor = std::make_unique<tcp::acceptor>(*core_->io);
    core_->dropTimer = std::make_unique<asio::steady_timer>(*core_->io);
    const tcp::endpoint endpoint(asio::ip::make_address(core_->options.bindAddress), core_->options.port);
    core_->acceptor->open(endpoint.protocol());
    // Has to be set before bind. It lets a restarted server take its port again while old
    // connections are still winding down.
    core_->acceptor->set_option(asio::socket_base::reuse_address(true));
    core_->acceptor->bind(endpoint);
    core_->acceptor->listen();
    // With port 0 the system chooses a free one, so the real number is read back for the URLs.
    core_->port = core_->acceptor->local_endpoint().port();
    // Must come before the thread starts: a context without work would let the loop return at
    // once.
    core_->DoAccept();
    core_->thread = std::thread([io = core_->io.get(), window = core_->options.pollBeforeSleep] { RunLoop(*io, window); });
}

void GameServerEmulator::Stop()
{
    if (!core_->io) {
        return;
    }
    // The order matters: stop the loop, join the thread, then destroy the timer and the acceptor
    // before the context they refer to. Do not call this from a route or GET handler; those run on
    // the thread being joined, which cannot join itself.
    core_->io->stop();
    if (core_->thread.joinable()) {
        core_->thread.join();
    }
    core_->dropTimer.reset();
    core_->acceptor.reset();
    core_->io.reset();
}

uint16_t GameServerEmulator::Port() const { return core_->port; }

std::string GameServerEmulator::HttpBaseUrl() const
{
    return fmt::format("{}://{}:{}", core_->tls ? "https" : "http", core_->options.bindAddress, core_->port);
}

std::string GameServerEmulator::MetricsUrl() const { return HttpBaseUrl() + "/server/metrics"; }

std::string GameServerEmulator::WebSocketUrl() const
{
    return fmt::format("{}://{}:{}/ws", core_->tls ? "wss" : "ws", core_->options.bindAddress, core_->port);
}

std::string GameServerEmulator::IssueCookie() { return core_->IssueCookie(); }

void GameServerEmulator::Routes(const std::function<void(RouteTable&)>& change)
{
    std::lock_guard lock(core_->mu);
    // The callback runs under the lock, so the network thread sees several changes as one. The
    // reference should not be kept after the call.
    change(core_->routes);
}

void GameServerEmulator::AnswerRoute(const std::string& route, std::vector<uint8_t> body)
{
    Routes([&](RouteTable& routes) {
        // The handler owns the body and can answer with it again for later requests.
        routes.SetRoute(route, [body = std::move(body)](RequestContext&) { return RouteReply::Ok(body); });
    });
}

void GameServerEmulator::ServeHttpGet(std::function<std::optional<std::string>(const std::string& target)> handler)
{
    std::lock_guard lock(core_->mu);
    // Replaces the earlier handler; an empty function turns custom GETs off.
    core_->httpGet = std::move(handler);
}

void GameServerEmulator::FailRoute(const std::string& route, int32_t code, const std::string& text)
{
    Routes([&](RouteTable& routes) {
        routes.SetRoute(route, [code, text](RequestContext&) { return RouteReply::Error(code, text); });
    });
}

void GameServerEmulator::PushNotify(const std::string& route, std::span<const uint8_t> payload)
{
    std::lock_guard lock(core_->mu);
    core_->hub->NotifyAll(route, payload);
}

void GameServerEmulator::SendRaw(const std::vector<uint8_t>& bytes)
{
    std::lock_guard lock(core_->mu);
    core_->hub->SendRaw(bytes);
}

void GameServerEmulator::Faults(const std::function<void(EmulatorFaults&)>& change)
{
    std::lock_guard lock(core_->mu);
    change(core_->faults);
}

void GameServerEmulator::CloseNow()
{
    std::lock_guard lock(core_->mu);
    core_->hub->DropAll();
}

void GameServerEmulator::DropRandomly(int minMs, int maxMs)
{
    // There is no thread to hand the work to before Start, so a call made then has no effect.
    if (!core_->io) {
        return;
    }
    auto* core = core_.get();
    // The timer and the range are not covered by the mutex, so the change is made on the network
    // thread. The plain pointer is enough, as Stop destroys waiting handlers before the core.
    asio::post(*core_->io, [core, minMs, maxMs] {
        core->dropMinMs = std::max(1, minMs);
        core->dropMaxMs = maxMs;
        // Ends the wait that is running, so that the new range applies at once and two timer
        // chains do not run side by side. With a maximum of 0, nothing follows it.
        core->dropTimer->cancel();
        core->ArmDropTimer();
    });
}

EmulatorStats GameServerEmulator::Stats() const
{
    std::lock_guard lock(core_->mu);
    // A copy made under the lock, so its counters belong to the same moment and do not change
    // while the caller reads them.
    return core_->stats;
}

size_t GameServerEmulator::SessionCount() const
{
    std::lock_guard lock(core_->mu);
    return core_->hub->SessionCount();
}

}  // namespace emulator
