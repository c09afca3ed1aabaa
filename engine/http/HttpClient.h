#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/FramePollHook.h"
#include "engine/http/HttpRequest.h"

namespace engine {

// HTTP over libcurl's multi interface, driven by Poll() from the frame loop (the client
// puts itself into the current world's PreUpdate hook when it starts a transfer), so
// transfers progress on the main thread and never block it. Only http and https are
// spoken; certificates and host names are always verified (against the system's
// trust store, or against the CA file set with SetCaFile, which tests use for their
// own authority).
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the frame loop polls; game code sends its requests here.
    static HttpClient& Instance();

    std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    // An application/x-www-form-urlencoded POST of the fields, in order.
    std::shared_ptr<HttpRequest> PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields,
                                          HttpOptions options = {});

    // Advances every transfer without blocking (waitMs 0), or waits up to waitMs for
    // socket activity first (for headless loops and tests).
    void Poll(int waitMs = 0);
    std::size_t ActiveCount() const { return active_.size(); }

    // Trust only the authorities in this PEM file; empty restores the system's store.
    void SetCaFile(std::string path) { caFile_ = std::move(path); }

    // Called by HttpRequest::Abort.
    void Abort(HttpRequest& request);

private:
    struct Transfer;
    std::shared_ptr<HttpRequest> Start(std::string url, HttpOptions options, const std::string* postBody);
    void Finish(void* easy, int code);

    void* multi_ = nullptr;
    FramePollHook hook_{[this] { Poll(); }};
    std::string caFile_;
    std::map<void*, std::unique_ptr<Transfer>> active_;
};

}  // namespace engine
