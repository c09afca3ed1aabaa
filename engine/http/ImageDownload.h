#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"

namespace engine {

class HttpRequest;
class Texture2D;

// A web GET that yields a texture (avatars and other pictures from an address). Only http
// and https addresses are fetched; a body over the size cap is aborted as soon as it
// passes the cap, a transfer over the time-out fails, and a body that is no PNG or JPEG
// picture fails too. A task awaits it like any operation:
//
//     auto image = engine::ImageDownload::Get(url);
//     co_await image;
//     if (image->Texture()) { ... } else { log(image->Error()); }
class ImageDownload : public AsyncOperation {
public:
    struct Options {
        std::size_t maxBytes = 2 * 1024 * 1024;
        double timeoutSeconds = 10.0;
    };

    static std::shared_ptr<ImageDownload> Get(const std::string& url);
    static std::shared_ptr<ImageDownload> Get(const std::string& url, Options options);

    // True for an address whose scheme is http or https (any case).
    static bool IsWebAddress(std::string_view url);
    // The width and height a PNG or JPEG picture declares; none for anything else.
    struct Size {
        int width = 0;
        int height = 0;
    };
    static std::optional<Size> ReadSize(std::string_view bytes);

    bool IsDone() const override;
    const std::string& Url() const { return url_; }
    // Set once done and successful.
    std::shared_ptr<Texture2D> Texture() const { return texture_; }
    // Why it failed; empty while running and on success.
    const std::string& Error() const { return error_; }
    // Stops a download still running; it completes with an error.
    void Abort();

    ImageDownload(std::string url, Options options);
    ~ImageDownload() override;

private:
    void Finish() const;

    std::string url_;
    Options options_;
    std::shared_ptr<HttpRequest> request_;
    mutable bool done_ = false;
    mutable std::string error_;
    mutable std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
