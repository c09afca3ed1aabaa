/*
 * Holds one advert offer: the item and its config say what is offered, and requesting_ keeps a
 * second request from starting. SetData has to come before the buttons can do anything useful.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cars/BoundPath.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDShopItem;
struct Shop;
namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The car shop's gold top-up row: a fixed amount of gold for an advert, with its cooldown.
class IUICarShopMoneyItem : public engine::Component {
public:
    static constexpr const char* TimerPrefix = "IUICarShopMoneyItem";
    static constexpr const char* AdPlacement = "gold_car";
    static const std::array<BoundPath, 6>& Paths();

    // Widgets are held through Ref and read with Get at each use, so a destroyed one reads as
    // null.
    engine::Ref<engine::Button> btnADBuy;
    engine::Ref<engine::Button> btnCD;
    engine::Ref<engine::Text> labBtnCD;
    engine::Ref<engine::RectTransform> rectReward;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> labReward;
    GameApplication* game = nullptr;
    // Null when the item is null or its id has no config row; SetBtn then does nothing.
    std::shared_ptr<Shop> config;
    std::shared_ptr<GDShopItem> gDShopItem;

    void Awake() override;
    void OnDestroy() override;
    void SetData(GameApplication* g, std::shared_ptr<GDShopItem> item);
    void SetBtn();
    void UpdataTime(int seconds);
    void OnBtnCD();
    void OnBtnADBuy();

private:
    std::string TimerKey() const;
    // True from sending the request until its answer or error arrives.
    bool requesting_ = false;
};
