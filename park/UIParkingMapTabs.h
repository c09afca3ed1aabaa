#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/config/MoneyNumData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class UICarStarItems;
struct MapEdit;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

// The preview callback of the facility tabs: the layout to show.
using MapEditDelegate = std::function<void(std::shared_ptr<MapEdit>)>;

// The Expand tab of the facility screen: the current layout's counts beside what the next,
// larger one adds, the expansion price and the expand button.
class UIParkingMapExpand : public engine::Component {
public:
    engine::Ref<engine::Text> labCarCurNum, labCarNextNum, labBuildCurNum, labBuildNexNum, labSpecialBuildCurNum,
        labSpecialBuildNextNum, labRewardCurNum, labRewardNextNum;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costLab;
    GameApplication* game = nullptr;
    std::shared_ptr<MapEdit> _nextData;
    MoneyNumData expandCostData;

    void Awake() override;
    void SetData(GameApplication* g, MapEditDelegate preview);
    void OnBtnClick();
};

// The Remodel tab: the layouts with the park's car count, one selected with its name, stars,
// counts and price of use, the in-use mark on the layout in use, and the remodel button.
class UIParkingMapRemodel : public engine::Component {
public:
    engine::Ref<engine::Button> btnLeft, btnRight, btn, btnUseing;
    engine::Ref<engine::Text> labMapName, labCarNum, labBuildNum, labSpecialBuildNum, labRewardNum, costNum;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::GameObject> item, grid, starItem, starGrid;
    engine::Ref<UICarStarItems> starSCript;
    GameApplication* game = nullptr;
    int curIndex = 0;
    std::shared_ptr<MapEdit> curData;
    std::vector<std::shared_ptr<MapEdit>> list;
    std::vector<engine::Ref<engine::GameObject>> items;
    MapEditDelegate _Func;

    void Awake() override;
    void Clear();
    void SetData(GameApplication* g, MapEditDelegate preview);
    void UpdatePanel();
    std::shared_ptr<MapEdit> GetDataByIndex(int index) const;
    void OnClickItem(int index, const std::string& text);
    void OnBtnLeftClick();
    void OnBtnRightClick();
    void OnBtnClick();
};
