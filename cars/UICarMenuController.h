#pragma once

#include <array>
#include <memory>
#include <string>

#include "cars/BoundPath.h"
#include "cars/GarageData.h"
#include "ui/framework/IPanel.h"

class GDCar;
namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// The car menu over the park: one owned car with its name, ready or cooling down with the
// time left, paging through the owned cars, and the way to its information, level-up and
// sale. The car shown is the park's selected car while the menu is open.
class UICarMenuController : public PanelController<UICarMenuData> {
public:
    static const std::array<BoundPath, 11>& Paths();

    GameApplication* game = nullptr;
    engine::Text* labName = nullptr;
    engine::Text* labLevel = nullptr;
    engine::RectTransform* rectReady = nullptr;
    engine::RectTransform* rectBusy = nullptr;
    engine::Text* labBusyCd = nullptr;
    engine::Button* btnLeft = nullptr;
    engine::Button* btnRight = nullptr;
    engine::Button* btnInfo = nullptr;
    engine::Button* btnLvUp = nullptr;
    engine::Button* btnSell = nullptr;
    engine::RectTransform* rectNullBtns = nullptr;
    std::shared_ptr<GDCar> curData;
    int curIndex = 0;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UICarMenu"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarMenuData> data) override;
    void OnHide() override;
    void OnDestroy() override;

    void SetData();
    void OnLeft();
    void OnRight();
    void OnLvUp();
    void OnInfo();
    void OnSell();
    void UpdateTime(int seconds, const std::string& owner);

    // The countdown's owner key for a car.
    static std::string TimerKey(const std::string& carId);

private:
    void Page(int index);
    void RemoveTimer();
    std::string timerOwner_;
};
