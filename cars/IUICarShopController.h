/*
 * Joins a shop panel to its camera, its top bar and its 3D scene. Three values steer it: curType
 * is the open tab, costData the price worked out for it, and isSendingMessage the guard around a
 * running request. SetUI must have run for the current tab before OnBuy, because OnBuy relies on
 * costData. Position and award calls from outside are passed on to the top bar.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/EventManager.h"
#include "cars/BoundPath.h"
#include "engine/Ref.h"
#include "ui/screens/UITopBar.h"
#include "cars/IUICarShopData.h"
#include "data/config/MoneyNumData.h"
#include "engine/Ref.h"
#include "engine/render/Color.h"
#include "ui/framework/IPanel.h"

class IUICarShopMoneyItem;
class IUICarShopScene;
class UITabEx;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The two random-car shops over their 3D box scene: buy with gold or an advert, the box
// opening and the new-car reveal, and the gold top-up row when gold is short.
class IUICarShopController : public PanelController<IUICarShopData>, public IPanelNeedCamera, public IPanelMoneyTarget {
public:
    static constexpr const char* AdPlacement = "video_car";
    static constexpr float RevealDelay = 2.3f;  // the opening's 1.3 s and 1 s
    static const std::array<BoundPath, 22>& Paths();

    GameApplication* game = nullptr;
    CameraPlaceHolder* CameraPH = nullptr;
    // Held through a Ref, unlike most widgets here, and fetched with Get before each use, so a bar
    // that has gone reads as null.
    engine::Ref<UITopBar> scriptUITopbar;
    engine::GameObject* btns = nullptr;
    engine::Button* btnClosed = nullptr;
    UITabEx* btn1 = nullptr;
    UITabEx* btn2 = nullptr;
    engine::GameObject* tabs = nullptr;
    engine::GameObject* btn2Red = nullptr;
    engine::GameObject* btnAdBuyRed = nullptr;
    engine::Button* btnAdBuy = nullptr;
    engine::Button* btnMoneyBuy = nullptr;
    engine::Button* btnDetail = nullptr;
    engine::GameObject* objMoneyBuy = nullptr;
    engine::GameObject* objAdBuy = nullptr;
    engine::GameObject* objBuyFullEd = nullptr;
    IUICarShopMoneyItem* moneyItem = nullptr;
    // Guide effects: OnShow switches them on only when the data asks for the guide, and a bought
    // car switches them off.
    std::vector<engine::Ref<engine::GameObject>> effectItems;
    engine::Text* labCost = nullptr;
    engine::Image* iconCost = nullptr;
    // White is only a fallback; Awake replaces it with the colour the label was built with.
    engine::Color colorCost{1, 1, 1, 1};
    engine::Color colorRed{1, 0.2f, 0.2f, 1};
    IUICarShopScene* scriptUICarShopScene = nullptr;
    engine::GameObject* maskPanel = nullptr;
    // 0 means no tab is selected yet; the shops are 1 and 2, and the value is also the id of the
    // shop's config row.
    int curType = 0;
    // Empty for a shop paid by advert. An amount of 0 is different: it is a free purchase that
    // takes the gold path.
    std::optional<MoneyNumData> costData;
    bool isSendingMessage = false;

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUICarShop"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUICarShopData> data) override;
    void OnHide() override;
    // A panel destroyed without being hidden leaves the event hub too.
    void OnDestroy() override { Unsubscribe(); }
    CameraPlaceHolder* GetCameraPlaceHolder() const override { return CameraPH; }
    // Without a top bar this returns false and leaves position untouched, so callers must test the
    // result before reading it.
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

    void SelectShop(int type);
    void SetUI();
    void ShowRed();
    void OnBuy();
    void OnDetail();
    void BuyCarSucc(int carId);

private:
    void Unsubscribe();
    void ShowButtons(bool show);
    void OnEvent(IEventType kind, const std::any& payload);
    void SendBuy(int bonusType);
    // Meaningful only while subscribed_ is true.
    EventManager::Token events_{};
    bool subscribed_ = false;
    std::shared_ptr<IUICarShopData> data_;
};
