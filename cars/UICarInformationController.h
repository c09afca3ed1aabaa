#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cars/BoundPath.h"
#include "cars/GarageData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/IPanel.h"

class GDCar;
namespace engine {
class Button;
class GridLayoutGroup;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

// The children of "UICarInformation" its logic uses, resolved once by path.
class UICarInformationView : public engine::Component {
public:
    static const std::array<BoundPath, 11>& Paths();

    engine::Ref<engine::Button> btn_closed;
    engine::Ref<engine::Text> cheName;
    engine::Ref<engine::Text> cheLv;
    engine::Ref<engine::Text> lab_describe;
    engine::Ref<engine::Text> timeNum;
    engine::Ref<engine::Text> prizeNum;
    engine::Ref<engine::RectTransform> box_xing;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::GridLayoutGroup> ContentGrid;
    engine::Ref<engine::RectTransform> UIISkilltem;

    void Awake() override;
};

// The older car information: name, level, description, challenge delay and reward rate,
// the stars, the rollable skills (the rolled one opaque) and the car's rendered picture.
class UICarInformationController : public PanelController<UICarInformationData> {
public:
    // More skills than this scroll the list sideways.
    static constexpr int VisibleSkills = 5;
    static const std::array<BoundPath, 12>& Paths();

    GameApplication* game = nullptr;
    engine::RawImage* rawImage = nullptr;
    engine::Ref<UICarInformationView> _view;
    std::shared_ptr<GDCar> _CarModel;
    std::vector<engine::Ref<engine::GameObject>> _items;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask; }
    std::string UIname() const override { return "UICarInformation"; }
    void OnShow(GameApplication* g, std::shared_ptr<UICarInformationData> data) override;

private:
    void SetUI();
    void SetSkills();
};
