#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "app/EventManager.h"
#include "engine/Ref.h"
#include "race/StageFlowData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class IUICarPower;
class IUIMapMyRank;
class UIStartMapScene;
class UITopBar;
namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// "IUIMap": one stage at a time over its slowly turning 3D view with the selected car at the
// start, the lock of a stage not yet reached, the selected car's power and the start cost,
// the stage's trial car offered once, the power check and the start of the race.
class IUIMapController : public PanelController<IUIMapData>, public IPanelNeedCamera, public IPanelMoneyTarget {
public:
    static std::span<const PanelPath> Paths();
    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";
    static constexpr const char* TopLeftPowerPlacement = "adVideo_buyPower_IUIMap_LetTop";
    static constexpr const char* StartPowerPlacement = "adVideo_buyPower_IUIMap_BottomBtn";

    GameApplication* game = nullptr;
    float speed = 20.0f;  // degrees per second
    std::shared_ptr<Maps> curMapData;
    bool IsMapStartReducePower = true;

    engine::Ref<engine::Button> btnLeft, btnRight, btnPlayMap, btnPlayMapGray, btnClosed, btnShop, btnAddPower;
    engine::Ref<engine::GameObject> objMapLock, btnShopRed, objSubPower, handEffect;
    engine::Ref<engine::Text> mapName, labSubPower;
    engine::Ref<IUICarPower> carPower;
    engine::Ref<engine::Transform> CameraContainer;
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<IUIMapMyRank> myRank;
    engine::Ref<UIStartMapScene> scriptUIMapSceneUIStart;

    void Awake() override;
    void Update() override;
    void OnDestroy() override { Unsubscribe(); }
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUIMap"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }
    void OnShow(GameApplication* g, std::shared_ptr<IUIMapData> data) override;
    void OnHide() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void SetMap(std::shared_ptr<Maps> map);
    void BtnPrevOnClick();
    void BtnNextOnClick();
    void BtnPlayOnClick();
    void toPlay(int32_t carId);
    void OnBtnShopClick();
    void OnBtnAddPowerClick();
    void OnBtnClosedClick();
    void OnEventChanged(IEventType type, const std::any& payload);

private:
    int32_t SelectedCarId() const;
    void PowerCheck();
    void Refill();
    void Unsubscribe();
    bool subscribed_ = false;
};
