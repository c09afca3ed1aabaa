#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class HttpClient;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    // Whole-transfer limit; 0 waits as long as the server keeps the connection.
    double timeoutSeconds = 0;
    HttpHeaders headers;
    // A body longer than this fails the transfer (a ConnectionError that says so), so a
    // server cannot make the client hold more than it expects; 0 takes any length.
    std::uint64_t maxBodyBytes = 0;
    // With this set, a body longer than maxBodyBytes costs only the body: the transfer stops
    // at the cap and completes by its status, with an empty body and BodyDropped() true, so
    // its headers still count.
    bool dropLongBody = false;
};

// One HTTP transfer, shared between the client that drives it and whoever waits for
// it (a task can co_await it). Everything here is read on the main thread; the client fills it in Poll().
class HttpRequest : public AsyncOperation {
    class Key {
        friend class HttpClient;
    void Finished();
        Key() = default;
    };

public:
    // Made only by HttpClient.
    HttpRequest(Key, std::string url) : url_(std::move(url)) {}

    enum class Result { InProgress, Success, ConnectionError, ProtocolError, Aborted };

    const std::string& Url() const { return url_; }
    bool IsDone() const override { return result_ != Result::InProgress; }
    float Progress() const override { return DownloadProgress(); }
    Result GetResult() const { return result_; }
    // True only for a completed transfer with a 1xx-3xx final status.
    bool Succeeded() const { return result_ == Result::Success; }
    // Why the transfer failed: the transport's message, or the status line
    // ("HTTP/1.1 404 Not Found") for an error status. Empty on success.
    const std::string& Error() const { return error_; }
    long ResponseCode() const { return responseCode_; }

    // The body as received (text and bytes alike).
    const std::string& Text() const { return body_; }
    std::uint64_t DownloadedBytes() const { return body_.size(); }
    // The body passed its cap and was dropped (HttpOptions::dropLongBody).
    bool BodyDropped() const { return bodyDropped_; }
    // Fraction of the body received, from 0 to 1; 0 while the size is unknown and 1
    // once the transfer is done, whatever its outcome.
    float DownloadProgress() const;

    // Headers of the final response in arrival order, and one header by
    // case-insensitive name (several of one name are joined by ", ", Set-Cookie
    // included, as the game's cookie handling expects one line).
    const HttpHeaders& ResponseHeaders() const { return responseHeaders_; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    // True when the transfer completed over https. The client always verifies the
    // peer's certificate and host name, so such a transfer came from a verified peer.
    // A transfer that starts on https follows no redirect to plain http (it fails).
    bool IsSecure() const { return secure_; }

    // Stops a transfer still in progress; it completes as Aborted.
    void Abort();

    // Runs once the transfer is done (at once when it already is), from Poll() on the
    // main thread.
    void OnCompleted(std::function<void()> callback);

private:
    friend class HttpClient;
    void Finished();

    std::string url_;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string body_;
    std::uint64_t expectedBytes_ = 0;
    HttpHeaders responseHeaders_;
    std::string statusLine_;
    bool secure_ = false;
    bool bodyDropped_ = false;
    bool abortRequested_ = false;
    HttpClient* client_ = nullptr;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
