#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/EventManager.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

class IUICarItem;
class IUICarPower;
class UITopBar;
namespace engine {
class Button;
}

struct IUIMainData {};

// The main menu: the selected car with its stars and power, the top bar, and the buttons
// to the stage selection, the car collection and shop, the custom stages, the ranking and
// the power refill; it also starts the car-shop tutorial.
class IUIMainController : public PanelController<IUIMainData>, public IPanelMoneyTarget {
public:
    // Every child the menu binds (path, component). The previous/next car, search and
    // editor buttons are optional parts of the template.
    struct Part {
        std::string_view path;
        std::string_view component;
    };
    static constexpr auto Paths = std::to_array<Part>({
        {"Anchor/UITopBar", "UITopBar"},
        {"Anchor/btnMap", "Button"},
        {"Anchor/btnCarAtlas", "Button"},
        {"Anchor/btnCarShop", "Button"},
        {"Anchor/btnCarShop/red", ""},
        {"Anchor/btnBianJi", "Button"},
        {"Anchor/btnTiaoZhan", "Button"},
        {"Anchor/btnRank", "Button"},
        {"Anchor/btnBuyCarPower", "Button"},
        {"Anchor/IUICarItem", "IUICarItem"},
        {"Anchor/IUICarPower", "IUICarPower"},
        {"Anchor/handEffect", ""},
        {"Anchor/btnPrev", "Button"},
        {"Anchor/btnNext", "Button"},
        {"Anchor/btnSearch", "Button"},
        {"Anchor/btnEditor", "Button"},
    });
    static constexpr const char* BtnMapPlacement = "adVideo_buyPower_IUIMain_BtnMap";
    static constexpr const char* BuyPowerPlacement = "adVideo_buyPower_IUIMain";

    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<engine::GameObject> btnCarShopRed;
    engine::Ref<engine::GameObject> handEffect;
    engine::Ref<IUICarItem> carItem;
    engine::Ref<IUICarPower> carPower;
    GameApplication* game = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUIMain"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUIMainData> data) override;
    void OnHide() override;
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void ShowGuide();
    void OnBtnMap();
    void OnBtnCarAtlas();
    void OnBtnCarShop();
    void OnBtnBianJi();
    void OnBtnTiaoZhan();
    void OnBtnRank();
    void OnBtnBuyCarPower();
    void OnPreviousCar();
    void OnNextCar();
    void OnSearch();
    void OnEditor();

    // The showroom: the ids of BaseConfig.CarIndex, in order, that the player has unlocked.
    std::vector<int32_t> ShowroomCars() const;

private:
    struct GuideState {
        bool map = false;
        bool mapResult = false;
        bool carShop = false;
    };
    GuideState CurrentGuides() const;
    void ShowGuide(const GuideState& done);
    void ShowHandHint(const GuideState& done);
    void ShowSelectedCar();
    void ShowPower();
    void ShowHandHint();
    void ShowShopRed();
    void SelectCar(int32_t carId);
    void RecoverPower(int32_t carId, bool eventFirst);

    EventManager::Token events_{};
    bool subscribed_ = false;
};
