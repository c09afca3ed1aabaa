#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/EventManager.h"
#include "cars/BoundPath.h"
#include "engine/Ref.h"
#include "ui/screens/UITopBar.h"
#include "cars/IUICarAtlasData.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

class IUICarAtlasItem;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The car collection: every car, owned first, or one shop's cars as a read-only preview.
class IUICarAtlasController : public PanelController<IUICarAtlasData> {
public:
    static const std::array<BoundPath, 7>& Paths();

    GameApplication* game = nullptr;
    engine::Ref<UITopBar> _UITopbar;
    engine::Button* btnClosed = nullptr;
    engine::Text* labNum = nullptr;
    engine::Button* btnShop = nullptr;
    engine::GameObject* item = nullptr;
    engine::GameObject* parent = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _items;
    std::shared_ptr<IUICarAtlasData> showData;
    int rebuilds = 0;  // how many times the rows were filled

    void Awake() override;
    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUICarAtlas"; }
    void OnShow(GameApplication* g, std::shared_ptr<IUICarAtlasData> data) override;
    void OnHide() override;
    // A panel destroyed without being hidden leaves the event hub too.
    void OnDestroy() override { Unsubscribe(); }
    void FillRows();
    void OnShopClick();

private:
    void Unsubscribe();
    EventManager::Token events_{};
    bool subscribed_ = false;
};
