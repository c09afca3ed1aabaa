#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "app/EventManager.h"
#include "data/config/MoneyNumData.h"
#include "engine/Ref.h"
#include "race/UIChallengeRaceData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class UIStartMapScene;
class UITabEx;
class UITopBar;
struct Maps;
namespace engine {
class Button;
class GameObject;
class RawImage;
class RenderTexture;
class Text;
class Transform;
}  // namespace engine

// "UIStart": the older screen of the challenge flow with two tabs, the stages over their
// turning 3D backdrop (lock of a stage not yet reached, start of its race) and the search
// of another player's park to challenge, for a gold cost.
class UIStartController : public PanelController<UIStartData>, public IPanelNeedCamera, public IPanelMoneyTarget {
public:
    static std::span<const PanelPath> Paths();
    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";
    static constexpr int TextureWidth = 986;
    static constexpr int TextureHeight = 620;
    static constexpr int TextureDepth = 160;

    GameApplication* game = nullptr;
    std::shared_ptr<Maps> curMapData;
    UIStartType curUIType = UIStartType::unkown;
    bool isWaitMes = false;
    MoneyNumData costSearchPlayer;
    float speed = 20.0f;  // degrees per second
    // The stage picture shown now; the one before it is released when it is replaced.
    std::shared_ptr<engine::RenderTexture> mapTexture;

    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<engine::Transform> CameraContainer;
    engine::Ref<engine::Button> btnStop, btnLeft, btnRight, btnPlayMap, btnPlayMapGray, btnSearchPlayer;
    engine::Ref<UITabEx> btn1, btn2;
    engine::Ref<engine::GameObject> rectMap, rectChallenge, imgMapLock, effectBtn1, effectBtn2, effectBtnSearchPlayer,
        sceneRoot;
    engine::Ref<engine::Text> labMapName, labCostTiaoZhan;
    engine::Ref<engine::RawImage> rawimageMap, rawimageChallenge;
    engine::Ref<UIStartMapScene> scriptUIMapSceneUIStart;
    engine::Ref<UITopBar> scriptUITopBar;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIStart"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }
    void OnShow(GameApplication* g, std::shared_ptr<UIStartData> data) override;
    void OnHide() override;
    // Back to the state before the first show: no tab chosen, no search pending.
    void Clear();
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void SetType(UIStartType type);
    void SetMap(std::shared_ptr<Maps> map);
    void OnBtnLeftClick();
    void OnBtnRightClick();
    void OnBtnPlayMapClick();
    void OnBtnSearchPlayerClick();
    void OnBtnStopClick();
    void OnEventChanged(IEventType type, const std::any& payload);

private:
    void SetGuideEffects();
    void ReleaseMapTexture();
    void Unsubscribe();
    bool subscribed_ = false;
};
