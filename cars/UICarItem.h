#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
class UIStarItems;
struct Cars;
namespace engine {
class RawImage;
class Text;
}  // namespace engine

// The older car card: the car's live 3D picture, its name and stars. The level text is
// filled but kept hidden. A car without a configuration row shows as unknown: no name, no
// lit star, no picture.
class UICarItem : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Text> labName;
    engine::Ref<engine::Text> labLv;
    engine::Ref<UIStarItems> sUIStarItems;
    engine::Ref<UIStarItems> sUIStarItemsGray;

    void SetData(GameApplication* game, const std::shared_ptr<GDCar>& car);
    void SetData(GameApplication* game, const std::shared_ptr<Cars>& car, int lv);
};
