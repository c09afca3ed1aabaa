/*
 * Fetches a picture over http or https and makes a texture of the size the picture declares. Get
 * starts the transfer; after that the download advances its own state only when someone asks
 * IsDone, which checks the size cap, notices the end of the transfer and runs Finish to set either
 * the texture or the error. This is why a const call changes the mutable results. Once done_ is
 * set the outcome stays fixed.
 */
#include "engine/http/ImageDownload.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/assets/AssetKinds.h"
#include "engine/http/HttpClient.h"

namespace engine {

namespace {

unsigned Byte(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned Be16(std::string_view b, std::size_t i) { return (Byte(b, i) << 8) | Byte(b, i + 1); }
unsigned long Be32(std::string_view b, std::size_t i)
{
    return (static_cast<unsigned long>(Be16(b, i)) << 16) | Be16(b, i + 2);
}

constexpr int kMaxSide = 16384;

// The range is tested before the casts to int, so they lose nothing: a side of 16384 passes, 0 and
// 16385 do not.
std::optional<ImageDownload::Size> Checked(unsigned long w, unsigned long h)
{
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        return std::nullopt;
    }
    return ImageDownload::Size{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

bool ImageDownload::IsWebAddress(std::string_view url)
{
    const auto colon = url.find("://");
    if (colon == std::string_view::npos || colon + 3 >= url.size()) {
        return false;
    }
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme == "http" || scheme == "https";
}

std::optional<ImageDownload::Size> ImageDownload::ReadSize(std::string_view b)
{
    static constexpr std::string_view png = "\x89PNG\r\n\x1a\n";
    // The IHDR chunk comes first in a PNG, with big-endian width at byte 16 and height at byte 20,
    // so 24 bytes are enough.
    if (b.size() >= 24 && b.substr(0, 8) == png && b.substr(12, 4) == "IHDR") {
        return Checked(Be32(b, 16), Be32(b, 20));
    }
    if (b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8) {
        // Walk the segments to the first start-of-frame marker.
        std::size_t i = 2;
        while (i + 4 <= b.size()) {
            if (Byte(b, i) != 0xFF) {
                return std::nullopt;
            }
            const unsigned marker = Byte(b, i + 1);
            if (marker == 0xFF) {
                ++i;  // fill byte
                continue;
            }
            // These markers stand alone, with no length field to skip by.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            // The length counts its own two bytes but not the marker's: a segment at 2 with length
            // 16 puts the next marker at 20.
            const unsigned length = Be16(b, i + 2);
            if (length < 2) {
                return std::nullopt;
            }
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // Height is at i + 5 and width at i + 7, after the marker, the length and one
                // precision byte.
                if (i + 9 > b.size() || length < 7) {
                    return std::nullopt;
                }
                return Checked(Be16(b, i + 7), Be16(b, i + 5));
            }
            i += 2 + length;
        }
    }
    return std::nullopt;
}

std::shared_ptr<ImageDownload> ImageDownload::Get(const std::string& url) { return Get(url, Options{}); }

std::shared_ptr<ImageDownload> ImageDownload::Get(const std::string& url, Options options)
{
    auto op = std::make_shared<ImageDownload>(url, options);
    if (!IsWebAddress(url)) {
        op->done_ = true;
        op->error_ = "only http and https addresses are fetched";
        return op;
    }
    // Only the time limit goes to the transfer; IsDone applies maxBytes to the bytes received so
    // far.
    HttpOptions http;
    http.timeoutSeconds = options.timeoutSeconds;
    op->request_ = HttpClient::Instance().Get(url, http);
    return op;
}

ImageDownload::ImageDownload(std::string url, Options options) : url_(std::move(url)), options_(options) {}

ImageDownload::~ImageDownload()
{
    if (request_ && !request_->IsDone()) {
        request_->Abort();
    }
}

void ImageDownload::Abort()
{
    // With done_ set first, IsDone no longer reaches Finish, so the "aborted" error is not
    // overwritten.
    if (!done_) {
        done_ = true;
        error_ = "aborted";
        if (request_ && !request_->IsDone()) {
            request_->Abort();
        }
    }
}

bool ImageDownload::IsDone() const
{
    if (!done_ && request_) {
        if (request_->DownloadedBytes() > options_.maxBytes) {
            done_ = true;
            error_ = fmt::format("the picture is larger than {} bytes", options_.maxBytes);
            request_->Abort();
        } else if (request_->IsDone()) {
            Finish();
        }
    }
    return done_;
}

void ImageDownload::Finish() const
{
    done_ = true;
    if (!request_->Succeeded()) {
        error_ = request_->Error().empty() ? std::string("the download failed") : request_->Error();
        return;
    }
    const auto size = ReadSize(request_->Text());
    if (!size) {
        error_ = "the body is no PNG or JPEG picture";
        return;
    }
    texture_ = std::make_shared<Texture2D>(url_, size->width, size->height);
}

}  // namespace engine
