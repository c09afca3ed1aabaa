#include "cars/RenderModelItem.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

std::shared_ptr<engine::RenderTexture> RenderModelItem::GetTexture(int width, int /*height*/)
{
    auto texture = std::make_shared<engine::RenderTexture>(width, width, TextureDepth);
    texture->Create();
    if (camera) {
        camera->targetTexture = texture;
    }
    if (hide_.IsRunning()) {
        StopCoroutine(hide_);
    }
    hide_ = StartCoroutine(HideLater());
    return texture;
}

engine::Task RenderModelItem::HideLater()
{
    co_await engine::WaitForSeconds(ShowSeconds);
    // The camera lets go of the texture, so the texture lives only as long as the raw
    // image that shows it.
    if (camera) {
        camera->targetTexture.reset();
    }
    GetGameObject()->SetActive(false);
}
