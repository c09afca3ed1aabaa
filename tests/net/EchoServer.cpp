#include "tests/net/EchoServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

struct EchoServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::optional<ssl::context> tls;
    std::thread thread;
    mutable std::mutex mu;
    std::string cookie;
    std::optional<int> closeCode;
    std::atomic<bool> stopping{false};

    template <class Stream>
    void Serve(Stream& ws)
    {
        websocket::request_type request;
        beast::flat_buffer buffer;
        beast::http::read(ws.next_layer(), buffer, request);
        {
            std::lock_guard lock(mu);
            cookie = std::string(request[beast::http::field::cookie]);
        }
        ws.accept(request);
        for (;;) {
            beast::flat_buffer message;
            beast::error_code ec;
            ws.read(message, ec);
            if (ec) {
                std::lock_guard lock(mu);
                closeCode = ws.reason().code;
                return;
            }
            if (ws.got_text()) {
                const std::string text = beast::buffers_to_string(message.data());
                if (text == "close") {
                    ws.close(websocket::close_code::normal);
                    return;
                }
                if (text == "pair") {
                    ws.binary(true);
                    const std::vector<uint8_t> a{1}, b{2, 2};
                    ws.write(asio::buffer(a));
                    ws.write(asio::buffer(b));
                }
                continue;
            }
            ws.binary(true);
            ws.write(message.data());
        }
    }
};

EchoServer::EchoServer(const TestTls* tls) : impl_(std::make_unique<Impl>()), secure_(tls != nullptr)
{
    if (tls) {
        impl_->tls.emplace(ssl::context::tls_server);
        impl_->tls->use_certificate_chain(asio::buffer(tls->serverCertificatePem));
        impl_->tls->use_private_key(asio::buffer(tls->serverKeyPem), ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    impl_->thread = std::thread([this] {
        while (!impl_->stopping) {
            beast::error_code ec;
            tcp::socket socket(impl_->io);
            impl_->acceptor.accept(socket, ec);
            if (ec || impl_->stopping) {
                return;
            }
            ++accepted_;
            try {
                if (impl_->tls) {
                    websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), *impl_->tls);
                    ws.next_layer().handshake(ssl::stream_base::server);
                    impl_->Serve(ws);
                } else {
                    websocket::stream<tcp::socket> ws(std::move(socket));
                    impl_->Serve(ws);
                }
            } catch (const std::exception&) {
                // A refused handshake ends that connection only.
            }
        }
    });
}

EchoServer::~EchoServer()
{
    impl_->stopping = true;
    beast::error_code ec;
    // Wake the blocking accept with a connection of our own.
    tcp::socket poke(impl_->io);
    poke.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ec);
    impl_->thread.join();
}

std::string EchoServer::Url(const std::string& host) const
{
    return fmt::format("{}://{}:{}/echo", secure_ ? "wss" : "ws", host, port_);
}

std::string EchoServer::LastCookie() const
{
    std::lock_guard lock(impl_->mu);
    return impl_->cookie;
}

std::optional<int> EchoServer::LastCloseCode() const
{
    std::lock_guard lock(impl_->mu);
    return impl_->closeCode;
}
