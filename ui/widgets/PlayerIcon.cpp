/*
 * SetIcon cancels any earlier fetch, then shows the default sprite or starts a coroutine that puts
 * the downloaded picture on the image.
 */
#include "ui/widgets/PlayerIcon.h"

#include "app/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/http/ImageDownload.h"
#include "engine/ui/Image.h"

void PlayerIcon::SetIcon(const std::string& addr)
{
    addrIcon = addr;
    // Raised on every call, even for an empty address, so a Fetch still suspended finds a
    // different number and leaves the image alone.
    ++generation_;
    if (download_) {
        download_->Abort();
        download_.reset();
    }
    if (addr.empty() || !engine::ImageDownload::IsWebAddress(addr)) {
        AtlasManager::GetInstance().AttachImage(GetComponent<engine::Image>(), DefaultSprite, false);
        return;
    }
    // On an inactive object the address is only stored and the image left as it is.
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    download_ = engine::ImageDownload::Get(addr);
    StartCoroutine(Fetch(download_, generation_));
}

engine::Task PlayerIcon::Fetch(std::shared_ptr<engine::ImageDownload> download, uint64_t generation)
{
    co_await download;
    // Checked before download_ is touched, since by now that member may hold a newer download.
    if (generation != generation_) {
        co_return;
    }
    download_.reset();
    const auto texture = download->Texture();
    if (!texture) {
        co_return;
    }
    auto* image = GetComponent<engine::Image>();
    if (image) {
        // A sprite over the whole texture, pivot in its centre.
        image->sprite = std::make_shared<engine::Sprite>(
            download->Url(), glm::vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
    }
}
