#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/EventManager.h"
#include "cars/BoundPath.h"
#include "cars/GarageData.h"
#include "engine/Ref.h"
#include "net/ChangeEvent.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/UITopBar.h"

class GDPlayer;
class UICarShopScene;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The car-box shop over its 3D box scene: one random car of the shop level's box per
// purchase, parked on a free place of the own park, the box opening and the new-car
// dialog with its one re-roll, and the way to the shop's level-up.
class UICarShopController : public PanelController<UICarShopData>, public IPanelNeedCamera, public IPanelMoneyTarget {
public:
    static const std::array<BoundPath, 11>& Paths();

    GameApplication* game = nullptr;
    CameraPlaceHolder* CameraPH = nullptr;
    engine::GameObject* maskPanel = nullptr;
    engine::Button* btnClosed = nullptr;
    engine::Button* btnBuy = nullptr;
    engine::Button* btnBuyFree = nullptr;
    engine::Button* btnLvUp = nullptr;
    engine::Text* labCost = nullptr;
    engine::Image* iconCost = nullptr;
    engine::Ref<UITopBar> scriptUITopbar;
    UICarShopScene* scriptUICarShopScene = nullptr;
    bool isWaitMes = false;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UICarShop"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarShopData> data) override;
    void OnHide() override;
    // A panel destroyed without being hidden lets go of the player and the event hub too.
    void OnDestroy() override { Unsubscribe(); }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH; }
    bool GetPosition(int itemId, engine::Vector3& position) override
    {
        UITopBar* bar = scriptUITopbar.Get();
        return bar && bar->GetPosition(itemId, position);
    }
    void ApplyAward(const GDAward& award) override
    {
        if (UITopBar* bar = scriptUITopbar.Get()) {
            bar->ApplyAward(award);
        }
    }

    void SetUI();
    void OnBuy(bool checkMoney);
    void OnLvUp();
    void BuyCarSucc(const std::string& carId, bool isShowAD);

private:
    void Unsubscribe();
    void OnEvent(IEventType kind, const std::any& payload);
    EventManager::Token events_{};
    bool subscribed_ = false;
    std::shared_ptr<GDPlayer> levelSource_;
    Orvan::EventToken levelToken_ = 0;
};
