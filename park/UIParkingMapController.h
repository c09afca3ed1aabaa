#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "park/ParkPanelData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class ReqChangeParkingMap;
class UIMapScene;
class UIParkingMapExpand;
class UIParkingMapRemodel;
class UITabEx;
class UITopBar;
struct MapEdit;
namespace engine {
class GameObject;
class RawImage;
class RenderTexture;
class Text;
}

// The facility screen: remodels the park to another layout of the same car count or expands
// it to the next, larger one, with the chosen layout as a turning preview. Both carry every
// validated car of the park to a car place of the new layout.
class UIParkingMapController : public PanelController<UIParkingMapData>, public IPanelNeedCamera {
public:
    static const std::vector<PanelPath>& BoundPaths();
    static constexpr int32_t Remodel = 3;
    static constexpr int32_t Expand = 4;
    static constexpr const char* LightPath = "Assets/ResourcesDynamic/Prefab/SceneObjs/light_uiplay.prefab";

    GameApplication* game = nullptr;
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<engine::GameObject> tempParent;
    engine::Ref<UIParkingMapRemodel> sUIParkingMapRemodel;
    engine::Ref<UIParkingMapExpand> sUIParkingMapExpand;
    engine::Ref<UITopBar> sUITopBar;
    engine::Ref<UIMapScene> scene;
    engine::Ref<UITabEx> btnRemodel;
    engine::Ref<UITabEx> btnExpand;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Text> labBtnKuoJian;
    engine::Ref<engine::GameObject> ractRed;
    engine::Ref<engine::GameObject> ractRed2;
    engine::Ref<engine::GameObject> effect;
    int32_t curUIType = 0;
    bool isFrist = false;

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIParkingMap"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIParkingMapData> data) override;
    void OnHide() override;

    void OnBtnRemodelClick();
    void OnBtnExpandClick();
    void SetType(int32_t type);
    void Preview(std::shared_ptr<MapEdit> row);
    void showEffect(bool show);
    void LoadTex(std::shared_ptr<engine::RenderTexture> texture);
    // The new car poses on the layout of row, from its template in the asset cache (none when
    // the template is not there). Cars past the layout's last place are left out.
    std::shared_ptr<ReqChangeParkingMap> GetNewtParkingMapByData(GameApplication* g, const std::shared_ptr<MapEdit>& row);
    // The poses for row, loading its template first when the cache lacks it; a template that
    // cannot load shows a tip and calls nothing.
    void WithNewParkingMap(const std::shared_ptr<MapEdit>& row, std::function<void(std::shared_ptr<ReqChangeParkingMap>)> send);

private:
    engine::Task LoadThenBuild(std::shared_ptr<MapEdit> row, std::function<void(std::shared_ptr<ReqChangeParkingMap>)> send);
};
