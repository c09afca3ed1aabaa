#pragma once

#include <any>
#include <memory>
#include <span>
#include <vector>

#include "app/EventManager.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDEditorMapListItem;
class SuperScrollView;
class UITopBar;
namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

struct IUICustomMapData {};

// "IUICustomMap": the shared custom stages, sorted by their place, in a recycling list;
// a code field with its search button and the link to the web editor. A tapped row or a
// search loads that stage and starts its race.
class IUICustomMapController : public PanelController<IUICustomMapData>, public IPanelMoneyTarget {
public:
    GameApplication* game = nullptr;
    std::vector<std::shared_ptr<GDEditorMapListItem>> datas;
    engine::Ref<UITopBar> scriptUITopBar;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> btnSearch;
    engine::Ref<engine::Button> btnToBianJi;
    engine::Ref<SuperScrollView> superScrollView;

    static std::span<const PanelPath> Paths();

    bool FullScene() const override { return true; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "IUICustomMap"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<IUICustomMapData> data) override;
    void OnHide() override;
    void OnDestroy() override { Unsubscribe(); }
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void onInitItem(engine::GameObject* row, int index);
    void OnBtnSearchClick();
    void OnBtnToBianJiUrlClick();

private:
    void OnEvent(IEventType kind, const std::any& payload);
    void Unsubscribe();

    EventManager::Token token_{};
    bool subscribed_ = false;
};
