#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace engine {
class ImageDownload;
}

// A player's avatar on the image of its own object: the picture at an address, or the
// default sprite "login_pic_tx" when there is no usable address.
class PlayerIcon : public engine::Component {
public:
    static constexpr const char* DefaultSprite = "login_pic_tx";

    std::string addrIcon;

    // Only http and https addresses are fetched; any other counts as empty. A download that
    // ends after the widget was given another address (a recycled row) is dropped, and so
    // is one that fails, is too large or takes too long: the image keeps what it showed.
    void SetIcon(const std::string& addr);

    // The download in flight, for tests; none when idle.
    const std::shared_ptr<engine::ImageDownload>& Download() const { return download_; }

private:
    engine::Task Fetch(std::shared_ptr<engine::ImageDownload> download, uint64_t generation);

    uint64_t generation_ = 0;
    std::shared_ptr<engine::ImageDownload> download_;
};
