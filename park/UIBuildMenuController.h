#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/ChangeEvent.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class GDBuilding;
class GDParkingMap;
namespace engine {
class Button;
class Text;
}

// The pop-up menu over a slot that holds a building: its name and level, and the buttons to
// its detail, level-up and removal screens. The level-up holder is hidden for a special
// building and the remove holder for the gold building. It closes itself when its building is
// removed from the park and refreshes on that building's level changes.
class UIBuildMenuController : public PanelController<GDBuilding> {
public:
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    std::shared_ptr<GDBuilding> buildInfo;
    engine::Ref<engine::Text> labName;
    engine::Ref<engine::Text> labLv;
    engine::Ref<engine::GameObject> levelUpHolder;
    engine::Ref<engine::GameObject> removeHolder;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIBuildMenu"; }

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<GDBuilding> building) override;
    void OnHide() override;
    void OnDestroy() override;

    void AddListener();
    void OnDestoryClick();
    void OnDetailClick();
    void OnLevelUpClick();
    void OnBuildingsRemove(GDParkingMap& park, const std::string& id);
    void OnLevelChanged(GDBuilding& building, int32_t level);

private:
    void SetTexts();
    void RemoveListener();
    std::shared_ptr<GDParkingMap> park_;
    Orvan::EventToken removeToken_ = 0;
    Orvan::EventToken levelToken_ = 0;
};
