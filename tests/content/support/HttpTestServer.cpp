#include "tests/content/support/HttpTestServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace carspot_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// --- a throw-away certificate authority ---------------------------------------

struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct X509Free {
    void operator()(X509* p) const { X509_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using Cert = std::unique_ptr<X509, X509Free>;

void Check(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

Pkey NewKey()
{
    Pkey key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    return key;
}

void AddExt(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

Cert MakeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca, long serial,
              const std::string& names = {})
{
    Cert cert(X509_new());
    Check(cert != nullptr, "new");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (ca) {
        AddExt(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExt(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExt(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExt(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExt(cert.get(), signer, NID_subject_alt_name, names.c_str());
        AddExt(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExt(cert.get(), signer, NID_authority_key_identifier, "keyid");
    }
    Check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return cert;
}

std::string CertPem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(len));
    BIO_free(bio);
    return pem;
}

std::string KeyPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(len));
    BIO_free(bio);
    return pem;
}

std::string WriteTempFile(const std::string& stem, const std::string& content)
{
    std::random_device rd;
    const auto path = std::filesystem::temp_directory_path() /
                      (stem + "-" + std::to_string(rd()) + "-" + std::to_string(rd()) + ".pem");
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path.string();
}

std::string Lower(std::string s)
{
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

// --- the server ----------------------------------------------------------------

struct HttpTestServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::unique_ptr<asio::ssl::context> ssl;
    mutable std::mutex mutex;
    std::map<std::string, TestHttpHandler> routes;
    std::vector<TestHttpRequest> requests;
    std::vector<std::shared_ptr<void>> stalled;  // sessions left unanswered on purpose

    void KeepAlive(std::shared_ptr<void> session)
    {
        std::lock_guard lock(mutex);
        stalled.push_back(std::move(session));
    }

    TestHttpResponse Handle(const TestHttpRequest& req)
    {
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

template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(HttpTestServer::Impl& server, Stream stream) : server_(server), stream_(std::move(stream)) {}

    void Run()
    {
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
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
        req.path = req.target.substr(0, req.target.find('?'));
        req.body = request_.body();
        for (const auto& field : request_) {
            req.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
        }
        const TestHttpResponse r = server_.Handle(req);
        if (r.action == TestHttpResponse::Action::Stall) {
            // Keep the session (and its socket) alive until the io_context stops.
            server_.KeepAlive(this->shared_from_this());
            return;
        }
        if (r.action == TestHttpResponse::Action::Drop) {
            beast::get_lowest_layer(stream_).socket().close();
            return;
        }
        auto res = std::make_shared<http::response<http::string_body>>();
        res->version(11);
        res->result(static_cast<http::status>(r.status));
        for (const auto& [k, v] : r.headers) {
            res->insert(k, v);
        }
        res->body() = r.body;
        res->keep_alive(false);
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
        Accept();
    });
}

HttpTestServer::HttpTestServer(Tls tls, std::string certNames) : impl_(std::make_unique<Impl>()), tls_(tls == Tls::On)
{
    if (tls_) {
        Pkey caKey = NewKey();
        Cert ca = MakeCert(caKey.get(), "Carspot Test Authority", nullptr, nullptr, true, 1);
        Pkey leafKey = NewKey();
        Cert leaf = MakeCert(leafKey.get(), "localhost", ca.get(), caKey.get(), false, 2, certNames);
        Pkey otherKey = NewKey();
        Cert other = MakeCert(otherKey.get(), "Unrelated Test Authority", nullptr, nullptr, true, 3);
        caFile_ = WriteTempFile("carspot-test-ca", CertPem(ca.get()));
        otherCaFile_ = WriteTempFile("carspot-other-ca", CertPem(other.get()));
        impl_->ssl = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        const std::string chain = CertPem(leaf.get());
        const std::string key = KeyPem(leafKey.get());
        impl_->ssl->use_certificate_chain(asio::buffer(chain));
        impl_->ssl->use_private_key(asio::buffer(key), asio::ssl::context::pem);
    }
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    impl_->Accept();
    thread_ = std::thread([this] { impl_->io.run(); });
}

HttpTestServer::~HttpTestServer()
{
    impl_->io.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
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
    impl_->routes[std::move(path)] = std::move(handler);
}

void HttpTestServer::RouteText(std::string path, std::string body, unsigned status)
{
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
    return impl_->requests;
}

}  // namespace carspot_test
