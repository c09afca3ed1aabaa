#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace carspot_test {

struct TestHttpRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;    // without the query
    std::string body;
    std::map<std::string, std::string> headers;  // lower-case names
};

struct TestHttpResponse {
    enum class Action {
        Reply,  // send status, headers and body
        Stall,  // never answer; the connection stays open until the server stops
        Drop,   // close the connection without an answer
    };
    unsigned status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    Action action = Action::Reply;

    static TestHttpResponse Text(std::string body, unsigned status = 200)
    {
        TestHttpResponse r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static TestHttpResponse Redirect(std::string location)
    {
        TestHttpResponse r;
        r.status = 302;
        r.headers.emplace_back("Location", std::move(location));
        return r;
    }
    static TestHttpResponse With(Action action)
    {
        TestHttpResponse r;
        r.action = action;
        return r;
    }
};

using TestHttpHandler = std::function<TestHttpResponse(const TestHttpRequest&)>;

// A small HTTP(S) server on an ephemeral loopback port, run on its own thread for
// the length of a test. With TLS it makes a fresh certificate authority and a
// certificate for 127.0.0.1 and localhost, so clients can trust it through CaFile().
class HttpTestServer {
public:
    enum class Tls { Off, On };
    // certNames: the subject alternative names of the server's certificate.
    explicit HttpTestServer(Tls tls = Tls::Off, std::string certNames = "DNS:localhost,IP:127.0.0.1");
    ~HttpTestServer();

    // Routes match the path without its query; unknown paths answer 404.
    void Route(std::string path, TestHttpHandler handler);
    void RouteText(std::string path, std::string body, unsigned status = 200);

    // "http://127.0.0.1:port" or "https://127.0.0.1:port", followed by path.
    std::string Url(const std::string& path) const;
    unsigned short Port() const { return port_; }
    // PEM file of the authority that signed the server's certificate (TLS only).
    const std::string& CaFile() const { return caFile_; }
    // PEM file of an unrelated authority, for "untrusted certificate" cases.
    const std::string& OtherCaFile() const { return otherCaFile_; }

    std::vector<TestHttpRequest> Requests() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::thread thread_;
    unsigned short port_ = 0;
    bool tls_ = false;
    std::string caFile_;
    std::string otherCaFile_;
};

}  // namespace carspot_test
