#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/EventManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "ui/framework/AwardRecord.h"

class GameApplication;
class IPanel;
class PlayerIcon;
class UILabelNumberAnima;
namespace engine {
class Image;
}

// The bar at the top of many screens: title and back button, the player's name, avatar,
// park name and stars, the gold and diamond counters with their buy buttons, and the four
// tabs (settings, achievements, daily tasks, challenge log) with red dots. Each host screen
// carries one in its template (the "UITopBar" child the top-bar tool writes into every
// host) and passes its show and hide on to it.
class UITopBar : public engine::Component {
public:
    // Every child the bar binds, with the component it needs ("" for a plain object),
    // relative to the bar's own object. The top-bar tool writes this tree into the hosts
    // and the content test checks each host against this table.
    struct Part {
        std::string_view path;
        std::string_view component;
    };
    static constexpr auto Paths = std::to_array<Part>({
        {"top_left", ""},
        {"top_left/return/btn_return", "Button"},
        {"top_left/return/title", "Text"},
        {"top_left/player/player_name", "Text"},
        {"top_left/player/player_Icon", "PlayerIcon"},
        {"top_left/player/map", "Image"},
        {"top_left/player/map/map_name", "Text"},
        {"top_left/player/map/star/map_star", "RectTransform"},
        {"top_left/player/map/star/map_star/star", "Image"},
        {"top_left/player/map/star/map_star_gray", ""},
        {"top_right/btn_set", "Button"},
        {"top_right/money1/icon", "Image"},
        {"top_right/money1/Text", "Text"},
        {"top_right/money1/add", "Button"},
        {"top_right/money2/icon", "Image"},
        {"top_right/money2/Text", "Text"},
        {"top_right/money2/add", "Button"},
        {"top_right/btn_chengjiu", "Button"},
        {"top_right/btn_chengjiu/red", ""},
        {"top_right/btn_task", "Button"},
        {"top_right/btn_task/red", ""},
        {"top_right/btn_log", "Button"},
        {"top_right/btn_log/text", "Text"},
        {"top_right/btn_set", "ButtonScaleEx"},
        {"top_right/btn_task", "ButtonScaleEx"},
    });

    static constexpr int32_t GoldId = 10001;
    static constexpr int32_t DiamondId = 10002;

    GameApplication* game = nullptr;
    IPanel* iPanel = nullptr;
    bool isfrist = false;
    engine::Ref<engine::GameObject> _rewardObj;

    void OnShow(GameApplication* g, IPanel* panel);
    void OnHide();
    void OnDestroy() override;
    void SetTitle(const std::string& text);
    void ShowPlayerInfo();
    void SetMap();
    void ShopTopLeft(bool show);
    void HideShopShopBtn();
    bool GetPosition(int32_t itemId, engine::Vector3& position) const;
    void ApplyAward(const GDAward& award);
    void SetResultData(GameApplication* g, int32_t diamond, int64_t oldGold, int64_t newGold, engine::GameObject* reward);
    engine::Vector3 GetGoldPosition() const;
    engine::Vector3 GetDiamondPosition() const;

    UILabelNumberAnima* GoldLabel() const { return gold_.Get(); }
    UILabelNumberAnima* DiamondLabel() const { return diamond_.Get(); }

private:
    void Init();
    void PrepareCounters();
    void ShowRedDots();
    void ShowTabs();
    void OpenTab(const std::string& tabScreen);
    engine::Task DelayedGoldCount();
    engine::GameObject* Child(std::string_view path) const;
    std::string HostName() const;

    engine::Ref<UILabelNumberAnima> gold_;
    engine::Ref<UILabelNumberAnima> diamond_;
    EventManager::Token events_{};
    bool subscribed_ = false;
    engine::Coroutine countTask_;
};
