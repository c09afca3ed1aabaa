#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

// One off-screen picture stage: its camera and where the car or box stands. Each request
// renders into a new square texture for a tenth of a second, then the stage goes dark.
class RenderModelItem : public engine::Component {
public:
    static constexpr int TextureDepth = 160;
    static constexpr float ShowSeconds = 0.1f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> carParent;

    // A new width x width texture the stage's camera draws into; the caller owns it.
    std::shared_ptr<engine::RenderTexture> GetTexture(int width, int height);

private:
    engine::Task HideLater();
    engine::Coroutine hide_;
};
