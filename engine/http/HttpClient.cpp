/*
 * Runs HTTP transfers on one curl multi handle without a thread of its own. Get and PostForm go
 * through Start, which sets up an easy handle, files its Transfer in active_ and returns the
 * request at once. Data moves only while Poll runs: curl calls the Transfer callbacks, which fill
 * the request, and Finish turns curl's code and the HTTP status into a result. Completion
 * callbacks therefore run inside Poll or Abort, or directly in OnCompleted when the request is
 * already done. A request's client_ is set only while its transfer is in active_.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {

namespace {

void GlobalInit()
{
    // If the initialisation throws, call_once leaves the flag unset, so the next client tries
    // again.
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("curl_global_init failed");
        }
    });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes its length from a alone and would read
    // past a shorter b. The casts matter too: tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the caller's buffer, so it must be copied before that buffer goes away.
std::string_view TrimLine(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    return s;
}

bool StartsWithHttps(std::string_view url)
{
    return url.size() >= 8 && EqualsIgnoreCase(url.substr(0, 8), "https://");
}

}  // namespace

float HttpRequest::DownloadProgress() const
{
    if (IsDone()) {
        return 1.0f;
    }
    // No size is known until the server's headers give one, and some responses never do; the
    // progress then stays 0 until the request is done. With 250 of 1000 bytes it is 0.25.
    if (expectedBytes_ == 0) {
        return 0.0f;
    }
    const double p = static_cast<double>(body_.size()) / static_cast<double>(expectedBytes_);
    return static_cast<float>(std::min(1.0, p));
}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const
{
    // A header sent twice, with values a and b, comes back as "a, b"; one that was not sent gives
    // nullopt, which differs from an empty value.
    std::optional<std::string> value;
    for (const auto& [k, v] : responseHeaders_) {
        if (EqualsIgnoreCase(k, name)) {
            if (value) {
                *value += ", ";
                *value += v;
            } else {
                value = v;
            }
        }
    }
    return value;
}

void HttpRequest::OnCompleted(std::function<void()> callback)
{
    // A callback added after the end runs at once, so callers need not care whether the request
    // finished first.
    if (IsDone()) {
        callback();
    } else {
        completed_.push_back(std::move(callback));
    }
}

void HttpRequest::Finished()
{
    // The list is moved out before the loop, so each callback runs once and nothing a callback
    // does to completed_ disturbs the iteration.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) {
        cb();
    }
}

void HttpRequest::Abort()
{
    if (IsDone()) {
        return;
    }
    if (client_) {
        client_->Abort(*this);
    } else {
        result_ = Result::Aborted;
        error_ = "Request aborted";
    }
}

// Owns what curl uses during one transfer. Curl keeps raw pointers to this object, its error
// buffer and its header list, so it lives on the heap at a fixed address and must be taken out of
// the multi handle before it is destroyed.
struct HttpClient::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::uint64_t maxBodyBytes = 0;
    bool dropLongBody = false;
    bool bodyTooLong = false;

    ~Transfer()
    {
        if (headers) {
            curl_slist_free_all(headers);
        }
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // A limit of 0 means no limit. With a limit of 1000 and 900 bytes stored, a chunk of 200
        // is refused whole and the body stays at 900.
        if (t->maxBodyBytes > 0 && t->request->body_.size() + bytes > t->maxBodyBytes) {
            t->bodyTooLong = true;
            return 0;  // fails the transfer with a write error
        }
        t->request->body_.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        const std::string_view line = TrimLine(std::string_view(data, size * count));
        if (line.starts_with("HTTP/")) {
            // A new status line: a redirect or an interim response came before, so
            // only the headers from here on belong to the final response.
            t->request->statusLine_ = std::string(line);
            t->request->responseHeaders_.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // Splits at the first colon, so "X-Time: 10:30" gives "X-Time" and "10:30". The blank
            // line that ends the headers has no colon and is skipped.
            t->request->responseHeaders_.emplace_back(std::string(TrimLine(line.substr(0, colon))),
                                                      std::string(TrimLine(line.substr(colon + 1))));
        }
        // Curl fails the transfer if the count returned differs from the count given, so ignored
        // lines report their full size as well.
        return size * count;
    }

    static int OnProgress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* t = static_cast<Transfer*>(user);
        // Curl passes 0 while the total is unknown, which must not overwrite a size already seen.
        if (dltotal > 0) {
            t->request->expectedBytes_ = static_cast<std::uint64_t>(dltotal);
        }
        return 0;
    }
};

HttpClient::HttpClient()
{
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) {
        throw std::runtime_error("curl_multi_init failed");
    }
}

HttpClient::~HttpClient()
{
    // Each easy handle leaves the multi handle before active_.clear() frees it, and the multi
    // handle goes last. Requests can outlive the client, so client_ is cleared to keep a later
    // Abort from calling into it.
    for (auto& [easy, transfer] : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        transfer->request->client_ = nullptr;
        transfer->request->result_ = HttpRequest::Result::Aborted;
        transfer->request->error_ = "Request aborted";
    }
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Instance()
{
    static HttpClient client;
    return client;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options)
{
    return Start(std::move(url), std::move(options), nullptr);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url,
                                                  const std::vector<std::pair<std::string, std::string>>& fields,
                                                  HttpOptions options)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) {
            body += '&';
        }
        // Escaping keeps separators inside a value from splitting it: name q with value "a b&c"
        // becomes q=a%20b%26c. The strings belong to curl and go back through curl_free.
        char* n = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        body += n ? n : "";
        body += '=';
        body += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    // The body is a local, which works because Start has curl copy it before returning.
    return Start(std::move(url), std::move(options), &body);
}

// Failures to set up are reported in the returned request, not thrown, so the caller always gets
// an object to inspect. On those early returns the Transfer's destructor frees the easy handle.
std::shared_ptr<HttpRequest> HttpClient::Start(std::string url, HttpOptions options, const std::string* postBody)
{
    auto request = std::make_shared<HttpRequest>(HttpRequest::Key{}, url);
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBodyBytes = options.maxBodyBytes;
    transfer->dropLongBody = options.dropLongBody;
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->result_ = HttpRequest::Result::ConnectionError;
        request->error_ = "Cannot create the transfer";
        return request;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);  // a small request is not held back by Nagle's algorithm
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A transfer that starts on https stays on it: a redirect must not hand what it
    // fetches (or the cookies it carries) to a peer nobody verified.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, StartsWithHttps(request->url_) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process in a
    // program with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // Checks the certificate chain, and the next option checks that the certificate names the
    // host. The secure_ flag set in Finish relies on both.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    }
    if (options.timeoutSeconds > 0) {
        // Curl wants whole milliseconds: 1.5 seconds becomes 1500. Without this option a transfer
        // has no overall time limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0));
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // Progress reports are off by default; without this OnProgress would never be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    for (const auto& [name, value] : options.headers) {
        const std::string line = name + ": " + value;
        // The append copies the line, so the temporary may go, but the list itself is not copied
        // by curl and must last as long as the transfer.
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    if (transfer->headers) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (postBody) {
        // The size has to be set before the copy: otherwise curl measures the body with strlen and
        // would cut it at a zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        request->result_ = HttpRequest::Result::ConnectionError;
        request->error_ = "Cannot start the transfer";
        return request;
    }
    request->client_ = this;
    active_.emplace(easy, std::move(transfer));
    hook_.EnsureAttached();
    return request;
}

void HttpClient::Poll(int waitMs)
{
    if (active_.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    if (waitMs > 0) {
        // Waits up to waitMs for network activity; with 0 the call only does what is possible
        // right now, which suits a frame loop.
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) {
            // Passes the handle and result by value because the message is no longer valid once
            // Finish removes the handle. Callbacks run from here may start or abort requests, so
            // the loop keeps no iterator into active_.
            Finish(msg->easy_handle, static_cast<int>(msg->data.result));
        }
    }
}

void HttpClient::Finish(void* easyHandle, int code)
{
    const auto it = active_.find(easyHandle);
    if (it == active_.end()) {
        return;
    }
    // Taken out of active_ before any callback runs, so an Abort from a callback finds nothing
    // left to stop.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    active_.erase(it);
    auto* easy = static_cast<CURL*>(easyHandle);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    HttpRequest& r = *transfer->request;
    r.client_ = nullptr;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode_ = status;
    const char* effective = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
    // The long-body cases come before the check of code, because the refusal in OnBody also makes
    // curl report an error. Here the outcome follows the status alone: 200 is a success without a
    // body, 404 a protocol error.
    if (transfer->bodyTooLong && transfer->dropLongBody && status > 0) {
        // The headers arrived whole before the body; only the body is given up.
        r.body_.clear();
        r.bodyDropped_ = true;
        if (status >= 400) {
            r.result_ = HttpRequest::Result::ProtocolError;
            r.error_ = r.statusLine_.empty() ? "HTTP error " + std::to_string(status) : r.statusLine_;
        } else {
            r.secure_ = effective && StartsWithHttps(effective);
            r.result_ = HttpRequest::Result::Success;
        }
    } else if (transfer->bodyTooLong) {
        r.result_ = HttpRequest::Result::ConnectionError;
        r.error_ = "response body longer than " + std::to_string(transfer->maxBodyBytes) + " bytes";
        r.body_.clear();
    } else if (code != CURLE_OK) {
        r.result_ = HttpRequest::Result::ConnectionError;
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the code is used.
        r.error_ = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (status >= 400) {
        // Curl counts a 404 as a completed transfer, so the status has to be tested separately.
        // The body is kept, and the error is the status line, such as "HTTP/1.1 404 Not Found".
        r.result_ = HttpRequest::Result::ProtocolError;
        r.error_ = r.statusLine_.empty() ? "HTTP error " + std::to_string(status) : r.statusLine_;
    } else {
        // Judged by the last URL after redirects, not the one requested. The text belongs to the
        // easy handle, so it is read before the transfer is reset.
        r.secure_ = effective && StartsWithHttps(effective);
        r.result_ = HttpRequest::Result::Success;
    }
    // Keep the request alive while its callbacks run, even if they drop their handle.
    const auto keep = transfer->request;
    transfer.reset();
    keep->Finished();
}

void HttpClient::Abort(HttpRequest& request)
{
    for (auto it = active_.begin(); it != active_.end(); ++it) {
        if (it->second->request.get() == &request) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(it->first));
            request.client_ = nullptr;
            request.result_ = HttpRequest::Result::Aborted;
            request.error_ = "Request aborted";
            // The Transfer may hold the last reference to the request, so a copy is taken before
            // the erase destroys it. The erase also ends the iterator's life, hence the return
            // straight after the callbacks.
            const auto keep = it->second->request;
            active_.erase(it);
            keep->Finished();
            return;
        }
    }
}

}  // namespace engine
