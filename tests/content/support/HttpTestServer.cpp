/*
 * Serves canned HTTP or HTTPS answers to tests from one background thread. Accept starts a Session
 * for a connection and then waits for the next; the session does the TLS handshake if needed,
 * reads one request, passes it to Impl::Handle and acts on the returned response. Routes, recorded
 * requests and stalled sessions are shared between the test's thread and the server's, so a mutex
 * guards them. The destructor stops the io_context and joins the thread before the shared state
 * goes away.
 */
#include "tests/content/support/HttpTestServer.h"

#include "tests/support/TestTls.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <cctype>
#include <filesystem>

namespace carspot_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

std::string Lower(std::string s)
{
    for (char& c : s) {
        // std::tolower is undefined for negative values other than EOF, hence the cast through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

// --- the server ----------------------------------------------------------------

struct HttpTestServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    // Null for a plain server; Accept picks the session type by it.
    std::unique_ptr<asio::ssl::context> ssl;
    mutable std::mutex mutex;
    std::map<std::string, TestHttpHandler> routes;
    std::vector<TestHttpRequest> requests;
    // Held as void because the plain and TLS sessions are different types.
    std::vector<std::shared_ptr<void>> stalled;  // sessions left unanswered on purpose

    void KeepAlive(std::shared_ptr<void> session)
    {
        std::lock_guard lock(mutex);
        stalled.push_back(std::move(session));
    }

    TestHttpResponse Handle(const TestHttpRequest& req)
    {
        // The handler is copied under the lock and called after it is released, so a handler may
        // itself call Route or Requests without deadlocking. The request is recorded before the
        // lookup, so unknown paths show up in Requests() too.
        TestHttpHandler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(req);
            if (auto it = routes.find(req.path); it != routes.end()) {
                handler = it->second;
            }
        }
        if (!handler) {
            TestHttpResponse r;
            r.status = 404;
            r.body = "not found";
            return r;
        }
        return handler(req);
    }

    void Accept();
};

namespace {

// Handles one request on one connection. Pending operations capture shared_from_this(), which
// keeps the session alive; once no callback holds it, it is destroyed and its socket closes. It
// must therefore be created with make_shared.
template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(HttpTestServer::Impl& server, Stream stream) : server_(server), stream_(std::move(stream)) {}

    void Run()
    {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
                                        // A client that rejects the certificate ends up here with
                                        // an error, and the session is dropped without a recorded
                                        // request.
                                        if (!ec) {
                                            self->Read();
                                        }
                                    });
        } else {
            Read();
        }
    }

private:
    void Read()
    {
        request_ = {};
        http::async_read(stream_, buffer_, request_,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                             if (!ec) {
                                 self->Answer();
                             }
                         });
    }

    void Answer()
    {
        TestHttpRequest req;
        req.method = std::string(request_.method_string());
        req.target = std::string(request_.target());
        // Without a '?' find returns npos and the whole target is kept; "/a.json?_t=1" gives
        // "/a.json".
        req.path = req.target.substr(0, req.target.find('?'));
        req.body = request_.body();
        for (const auto& field : request_) {
            req.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
        }
        // Runs on the server's single thread, so a handler that blocks holds up the other
        // connections.
        const TestHttpResponse r = server_.Handle(req);
        if (r.action == TestHttpResponse::Action::Stall) {
            // Keep the session (and its socket) alive until the io_context stops.
            server_.KeepAlive(this->shared_from_this());
            return;
        }
        if (r.action == TestHttpResponse::Action::Drop) {
            // Closes the TCP socket under any TLS layer, so the client gets no HTTP bytes at all.
            beast::get_lowest_layer(stream_).socket().close();
            return;
        }
        // The write refers to the message until it completes, so the callback shares ownership of
        // it.
        auto res = std::make_shared<http::response<http::string_body>>();
        res->version(11);
        res->result(static_cast<http::status>(r.status));
        for (const auto& [k, v] : r.headers) {
            res->insert(k, v);
        }
        res->body() = r.body;
        res->keep_alive(false);
        // Sets Content-Length from the body, so it has to follow the body assignment.
        res->prepare_payload();
        http::async_write(stream_, *res, [self = this->shared_from_this(), res](beast::error_code, std::size_t) {
            beast::error_code ignored;
            beast::get_lowest_layer(self->stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        });
    }

    HttpTestServer::Impl& server_;
    Stream stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
};

}  // namespace

void HttpTestServer::Impl::Accept()
{
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        if (ssl) {
            using S = beast::ssl_stream<beast::tcp_stream>;
            std::make_shared<Session<S>>(*this, S(beast::tcp_stream(std::move(socket)), *ssl))->Run();
        } else {
            std::make_shared<Session<beast::tcp_stream>>(*this, beast::tcp_stream(std::move(socket)))->Run();
        }
        // Queues the next accept; without it the server would take a single connection. An accept
        // error returns earlier and ends the chain.
        Accept();
    });
}

HttpTestServer::HttpTestServer(Tls tls, std::string certNames) : impl_(std::make_unique<Impl>()), tls_(tls == Tls::On)
{
    if (tls_) {
        const TestTls tls = TestTls::Make("Carspot Test Authority", certNames);
        const TestTls other = TestTls::Make("Unrelated Test Authority");
        caFile_ = tls.caFile;
        otherCaFile_ = other.caFile;
        impl_->ssl = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        impl_->ssl->use_certificate_chain(asio::buffer(tls.serverCertificatePem));
        impl_->ssl->use_private_key(asio::buffer(tls.serverKeyPem), asio::ssl::context::pem);
    }
    // Port 0 lets the system choose a free port, which can be read back only after bind.
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    // Queued before the thread starts, because io.run() returns at once when there is no work.
    impl_->Accept();
    thread_ = std::thread([this] { impl_->io.run(); });
}

HttpTestServer::~HttpTestServer()
{
    // Abandons pending operations, including reads on idle connections, so that run() returns and
    // the join cannot wait on a client.
    impl_->io.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    // Needs no lock, as the server's thread has ended.
    impl_->stalled.clear();
    std::error_code ec;
    if (!caFile_.empty()) {
        std::filesystem::remove(caFile_, ec);
    }
    if (!otherCaFile_.empty()) {
        std::filesystem::remove(otherCaFile_, ec);
    }
}

void HttpTestServer::Route(std::string path, TestHttpHandler handler)
{
    std::lock_guard lock(impl_->mutex);
    // Replaces an existing handler for the path, and takes effect from the next lookup even while
    // the server runs.
    impl_->routes[std::move(path)] = std::move(handler);
}

void HttpTestServer::RouteText(std::string path, std::string body, unsigned status)
{
    // The closure owns the body and copies it into each response, so the route can answer
    // repeatedly.
    Route(std::move(path),
          [body = std::move(body), status](const TestHttpRequest&) { return TestHttpResponse::Text(body, status); });
}

std::string HttpTestServer::Url(const std::string& path) const
{
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

std::vector<TestHttpRequest> HttpTestServer::Requests() const
{
    std::lock_guard lock(impl_->mutex);
    // Returns a copy made under the lock, so the caller can walk it while new requests arrive.
    return impl_->requests;
}

}  // namespace carspot_test
