#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "park/UIMainData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class UIBuildingMoneyPanel;
class UITopBar;
enum class IEventType : int32_t;
namespace engine {
class Button;
}

// The park hub "UIMain": a full-scene panel that lays the player's own park under its
// buttons (car shop, shop, facilities, editor, start). It makes the park scene when shown,
// hides it with itself while a full-scene panel covers it, and destroys it when closed.
class UIMainController : public PanelController<UIMainData>, public IPanelNeedCamera, public IPanelMoneyTarget {
public:
    // Every child the hub binds, with its component (the content test checks the template).
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    engine::Ref<CameraPlaceHolder> CameraPH;
    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<engine::Button> btnEdit;
    engine::Ref<engine::Button> btnEditGray;
    engine::Ref<engine::GameObject> rectRedBianJi;
    engine::Ref<engine::GameObject> rectRedSheShi;
    engine::Ref<engine::GameObject> rectRedShop;
    engine::Ref<engine::GameObject> rectRedBtnStart;
    engine::Ref<UIBuildingMoneyPanel> moneyPanel;
    engine::Ref<engine::GameObject> sceneParent;

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIMain"; }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH.Get(); }
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(GameApplication* game, std::shared_ptr<UIMainData> data) override;
    void OnHide() override;
    void OnDestroy() override;

    void SetBtnEditState();
    void SetBtnSheShiState();
    void SetBtnShopRedState();
    void SetBtnStartRedState();
    void ShowGuide();

    void OnBtnCarShopClick();
    void OnBtnShopClick();
    void OnBtnBianJiClick();
    void OnBtnSheShiClick();
    void OnBtnStartClick();
    void OnTiaoZhanClick();

private:
    void LoadScene();
    void OnEventChanged(IEventType kind, const std::any& payload);
    void ShowTip(const std::string& key, int32_t value);
    bool subscribed_ = false;
};
