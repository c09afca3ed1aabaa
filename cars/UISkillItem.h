#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
class UIPressItem;
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The view of a skill item: its child "skillIcon".
class UIISkilltemView : public engine::Component {
public:
    static constexpr const char* IconPath = "skillIcon";

    engine::Ref<engine::RectTransform> skillIconRect;
    engine::Ref<engine::Image> skillIcon;

    void Awake() override;
};

// One skill icon of the older car information: the icon at an alpha (the car's rolled
// skill opaque, the others faded) and, while held, the bubble with the car's base buff.
class UISkillItem : public engine::Component {
public:
    engine::Ref<UIISkilltemView> _view;
    GameApplication* game = nullptr;
    engine::Ref<UIPressItem> press;
    bool isFrist = false;
    std::shared_ptr<GDCar> _CarModel;

    void Init();
    void SetData(GameApplication* g, int aph, std::shared_ptr<GDCar> CarData);
};
