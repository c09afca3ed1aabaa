/*
 * Answers form posts over https on a loopback port, using one background thread that runs the
 * io_context. Start binds the port, queues the first accept and launches the thread; a connection
 * then passes through handshake, read, Answer, write and shutdown as a chain of callbacks and
 * carries one request. Tests steer the answers and read what arrived through state behind one
 * mutex, which Answer takes as well. Stop halts the loop and joins the thread, and the destructor
 * calls it, so no callback runs on a destroyed Impl.
 */
#include "tools/emulator/game/VerificationService.h"

#include <mutex>
#include <thread>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

namespace emulator {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

struct VerificationService::Impl {
    RunTimeAuthority authority = RunTimeAuthority::Make("carspot verification CA");
    asio::io_context io;
    ssl::context tls{ssl::context::tls_server};
    // Declared after io, so it is destroyed before the context it belongs to.
    std::unique_ptr<tcp::acceptor> acceptor;
    std::thread thread;
    uint16_t port = 0;

    mutable std::mutex mutex;
    std::set<std::pair<std::string, std::string>> rejected;
    Mode mode = Mode::Answer;
    int requests = 0;
    std::pair<std::string, std::string> lastForm;

    // The status comes in as ok and changes just for the 404 and 500 cases. A request with another
    // method or path returns before the lock, so it is not counted and leaves lastForm alone. The
    // target includes the query: "/verification?x=1" gets 404 too.
    std::string Answer(const http::request<http::string_body>& request, http::status& status)
    {
        if (request.method() != http::verb::post || request.target() != "/verification") {
            status = http::status::not_found;
            return "no such path";
        }
        const auto [hasName, name] = FormField(request.body(), "name");
        const auto [hasCard, card] = FormField(request.body(), "idCard");
        // One lock covers the count, the form and the verdict, so a change of mode or of the
        // rejected pairs takes effect between requests, not within one. Requests in the failing
        // modes are counted and recorded as well.
        std::lock_guard lock(mutex);
        ++requests;
        lastForm = {name, card};
        if (mode == Mode::Fail) {
            status = http::status::internal_server_error;
            return "verification is down";
        }
        if (mode == Mode::NotJson) {
            return "<html>maintenance</html>";
        }
        const bool ok = hasName && hasCard && !name.empty() && !card.empty() && !rejected.count({name, card});
        return ok ? R"({"success": true})" : R"({"success": false})";
    }

    void Accept()
    {
        acceptor->async_accept([this](const beast::error_code& ec, tcp::socket socket) {
            if (ec) {
                return;
            }
            Serve(std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(socket), tls));
            Accept();
        });
    }

    void Serve(std::shared_ptr<beast::ssl_stream<beast::tcp_stream>> stream)
    {
        // Set once and not renewed, so handshake, read and write share a single limit of 10
        // seconds.
        beast::get_lowest_layer(*stream).expires_after(std::chrono::seconds(10));
        stream->async_handshake(ssl::stream_base::server, [this, stream](const beast::error_code& ec) {
            if (ec) {
                return;
            }
            // async_read returns at once and uses these objects until its handler runs, so the
            // handler holds shared pointers to them.
            auto buffer = std::make_shared<beast::flat_buffer>();
            auto parser = std::make_shared<http::request_parser<http::string_body>>();
            // A longer body ends the read with an error, and the connection closes without an
            // answer.
            parser->body_limit(64 * 1024);
            http::async_read(*stream, *buffer, *parser, [this, stream, buffer, parser](const beast::error_code& rec, size_t) {
                if (rec) {
                    return;
                }
                const auto& request = parser->get();
                http::status status = http::status::ok;
                const std::string body = Answer(request, status);
                auto response = std::make_shared<http::response<http::string_body>>(status, request.version());
                response->set(http::field::content_type, "application/json");
                response->keep_alive(false);
                response->body() = body;
                // Sets Content-Length from the body, so it has to follow the assignment of the
                // body.
                response->prepare_payload();
                http::async_write(*stream, *response, [stream, response](const beast::error_code&, size_t) {
                    beast::error_code ignored;
                    beast::get_lowest_layer(*stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
                });
            });
        });
    }
};

VerificationService::VerificationService() : impl_(std::make_unique<Impl>())
{
    impl_->tls.use_certificate_chain(asio::buffer(impl_->authority.serverCertificatePem));
    impl_->tls.use_private_key(asio::buffer(impl_->authority.serverKeyPem), ssl::context::pem);
}

VerificationService::~VerificationService() { Stop(); }

void VerificationService::Start(uint16_t port)
{
    if (impl_->thread.joinable()) {
        return;
    }
    // After a Stop the context stays stopped, and run() would return at once without this.
    impl_->io.restart();
    impl_->acceptor = std::make_unique<tcp::acceptor>(impl_->io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    impl_->port = impl_->acceptor->local_endpoint().port();
    // Queued before the thread starts, because run() returns as soon as it has no work.
    impl_->Accept();
    impl_->thread = std::thread([this] { impl_->io.run(); });
}

void VerificationService::Stop()
{
    if (!impl_->thread.joinable()) {
        return;
    }
    // Posted, so that the acceptor is closed on the thread that uses it.
    asio::post(impl_->io, [this] {
        beast::error_code ignored;
        impl_->acceptor->close(ignored);
        impl_->io.stop();
    });
    impl_->thread.join();
}

uint16_t VerificationService::Port() const { return impl_->port; }
std::string VerificationService::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(impl_->port); }
const std::string& VerificationService::CaFile() const { return impl_->authority.caFile; }
const std::string& VerificationService::CaCertificatePem() const { return impl_->authority.caCertificatePem; }

void VerificationService::Reject(const std::string& name, const std::string& idCard)
{
    std::lock_guard lock(impl_->mutex);
    impl_->rejected.insert({name, idCard});
}

void VerificationService::SetMode(Mode mode)
{
    std::lock_guard lock(impl_->mutex);
    impl_->mode = mode;
}

int VerificationService::RequestCount() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::pair<std::string, std::string> VerificationService::LastForm() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->lastForm;
}

std::pair<bool, std::string> VerificationService::FormField(const std::string& body, const std::string& name)
{
    // Turns "+" into a space and "%4B" into 4 * 16 + 11 = 75, "K". A percent sign without two hex
    // digits after it stays as it is, so "100%" comes out unchanged.
    auto decode = [](std::string_view s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+') {
                out += ' ';
            } else if (s[i] == '%' && i + 2 < s.size()) {
                auto hex = [](char c) { return c >= '0' && c <= '9' ? c - '0' : (c | 32) >= 'a' && (c | 32) <= 'f' ? (c | 32) - 'a' + 10 : -1; };
                const int hi = hex(s[i + 1]);
                const int lo = hex(s[i + 2]);
                if (hi < 0 || lo < 0) {
                    out += s[i];
                    continue;
                }
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    };
    std::string_view rest(body);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const size_t eq = pair.find('=');
        // The key is decoded before the comparison, and the first match wins. The split is at the
        // first "=", so "a=b=c" gives "b=c"; a bare "a" counts as present with an empty value.
        if (decode(pair.substr(0, eq)) == name) {
            return {true, eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1))};
        }
    }
    return {false, std::string()};
}

}  // namespace emulator
