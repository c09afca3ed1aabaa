#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

class GameApplication;
struct MapEdit;
namespace engine {
class GameObject;
class RenderTexture;
class Transform;
}

// Receives each new render texture of the preview.
using RenderTextureDelegate = std::function<void(std::shared_ptr<engine::RenderTexture>)>;

// A park layout as a small 3D scene that the main camera renders into a texture, seen from a
// pivot that turns a fixed step every frame, so the layout is seen from all around.
class UIMapScene : public engine::Component {
public:
    static constexpr int TextureWidth = 1688;
    static constexpr int TextureHeight = 742;
    static constexpr int TextureDepth = 160;

    engine::Ref<engine::Transform> parentTrans;
    engine::Ref<engine::GameObject> CamParent;
    engine::Ref<engine::GameObject> Cam;
    engine::Ref<engine::GameObject> mapObj;
    engine::Ref<engine::GameObject> usedCarObj;
    bool isRot = false;
    float _speed = 0.3f;
    RenderTextureDelegate Func;
    // The texture the main camera renders into now; released when the next one replaces it
    // and on hide.
    std::shared_ptr<engine::RenderTexture> texture;

    void ClearObj();
    // Loads the layout under parentTrans and places the camera from its marks. A load started
    // later supersedes one still loading: only the latest layout is placed.
    void LoadMap(GameApplication* game, const std::string& assetPath);
    void LoadLight(GameApplication* game, const std::string& assetPath);
    void loadStage(GameApplication* game, std::shared_ptr<MapEdit> row);
    void RotCam(RenderTextureDelegate callback);
    void LoadRawTex();
    void Update() override;
    void OnHide();
    void OnDestroy() override;

private:
    engine::Task LoadMapTask(GameApplication* game, std::string assetPath, uint64_t serial, bool placeCamera);
    engine::Task LoadLightTask(GameApplication* game, std::string assetPath);
    void ReleaseTexture();
    uint64_t loadSerial_ = 0;
};
