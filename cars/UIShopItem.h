/*
 * Declares one shop row as a component that can be refilled: SetData may be called again with
 * another record, and each button callback works on the item and config held at that moment.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cars/BoundPath.h"
#include "engine/Component.h"

class GameApplication;
class GDShopItem;
struct Shop;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One offer of the shop: its tag, picture and reward, and the one button that fits it
// (buy, advert, free, cooldown with its countdown, or sold out).
class UIShopItem : public engine::Component {
public:
    static const std::array<BoundPath, 16>& Paths();
    // Start of the cooldown timer's name; TimerKey adds the offer's id.
    static constexpr const char* TimerPrefix = "UIShopItemCD";

    engine::Image* imgBg = nullptr;
    engine::Image* imgTabBg = nullptr;
    engine::Text* labTab = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::GameObject* rectReward = nullptr;
    engine::Image* iconReward = nullptr;
    engine::Text* labReward = nullptr;
    engine::Text* labRewardAdd = nullptr;
    engine::Button* btnBuy = nullptr;
    engine::Image* iconbtnBuy = nullptr;
    engine::Text* labbtnBuy = nullptr;
    engine::Button* btnADBuy = nullptr;
    engine::Button* btnFree = nullptr;
    engine::Button* btnCD = nullptr;
    engine::Text* labBtnCD = nullptr;
    engine::GameObject* btnNoTime = nullptr;

    GameApplication* game = nullptr;
    // The player's record of the offer, which supplies BuyTimes and the id sent in requests.
    std::shared_ptr<GDShopItem> item;
    // Looked up from the item's TemplateId in SetData; null when there is no such row, and SetBtn
    // and OnBuy then do nothing.
    std::shared_ptr<::Shop> config;

    void Awake() override;
    void OnDestroy() override;
    void SetData(GameApplication* g, std::shared_ptr<GDShopItem> shopItem);
    void SetBtn();
    // The second argument is not read; a value of 0 seconds triggers SetBtn.
    void UpdataTime(int seconds, const std::string& owner);
    void OnBuy();
    void OnBtnADBuy();
    void OnBtnFreeBuy();
    void OnBtnCD();

    std::string TimerKey() const;

private:
    template <typename Answer>
    void Bought(const std::shared_ptr<Answer>& answer, int eventType);
    // True from sending a request until its answer or error, and shared by the three buying paths.
    bool requesting_ = false;
};
