#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/MoneyNumData.h"
#include "park/ParkPanelData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

class UIBuildListItem;
class UITopBar;
struct BuildingLevelUp;
namespace engine {
class GameObject;
}

// Every building that can stand on one empty slot: the buildings of the slot's type, each
// marked locked, free or already placed, with the selected one's detail and the build button,
// which asks for confirmation and then sends the build request.
class UIBuildListController : public PanelController<UIBuildListData>, public IPanelMoneyTarget {
public:
    static const std::vector<PanelPath>& BoundPaths();

    GameApplication* game = nullptr;
    engine::Ref<UITopBar> scriptUITopBar;
    std::vector<engine::Ref<engine::GameObject>> items;
    int32_t buildingType = 0;
    int32_t caoId = 0;
    std::shared_ptr<BuildingLevelUp> curData;
    engine::Ref<UIBuildListItem> curScript;
    MoneyNumData costData;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UIBuildList"; }
    bool GetPosition(int itemId, engine::Vector3& position) override;
    void ApplyAward(const GDAward& award) override;

    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIBuildListData> data) override;
    void OnHide() override;

    void SetItems();
    void OnBtnClick(std::shared_ptr<BuildingLevelUp> row, engine::GameObject* item);
    void SetItem(std::shared_ptr<BuildingLevelUp> row, engine::GameObject* item);
    void OnBtnClick();
    void OnCancelClick();
    void Clear();

private:
    engine::GameObject* Child(const char* path) const;
    // The requirement text of a level row (empty for one bought with money).
    static std::string AccessText(const BuildingLevelUp& row);
};
