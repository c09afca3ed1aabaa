#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

struct Cars;
class GDCar;
class UIStarItems;
namespace engine {
class Image;
class Text;
}  // namespace engine

// A car's name, five star places with its stars lit, and its sprite icon. A car without a
// configuration row (or no row) shows as unknown: no name, no lit star, no icon.
// The configuration row of an owned car for a car card; none, with a warning naming the car,
// when the configuration lacks its template (the card then shows an unknown car).
std::shared_ptr<Cars> CarCardRow(const GDCar& car);

class IUICarItem : public engine::Component {
public:
    engine::Ref<engine::Image> tex;
    engine::Ref<engine::Text> labName;
    engine::Ref<UIStarItems> sUIStarItems;
    engine::Ref<UIStarItems> sUIStarItemsGray;

    void SetData(const std::shared_ptr<Cars>& car);
    void SetData(const std::shared_ptr<GDCar>& car);
    void SetUI(const std::shared_ptr<Cars>& car);
};
