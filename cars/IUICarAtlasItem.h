#pragma once

#include <array>
#include <memory>

#include "cars/BoundPath.h"
#include "engine/Component.h"
#include "engine/Ref.h"

struct Cars;
namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// One row of the car atlas: the card, the veil over a car not owned, the selected frame
// and the mark of an owned car without power.
class IUICarAtlasItem : public engine::Component {
public:
    static const std::array<BoundPath, 5>& Paths();

    engine::Button* btn = nullptr;
    engine::RectTransform* objNullPOwer = nullptr;
    engine::Component* IUICarItem = nullptr;
    engine::GameObject* objMask = nullptr;
    engine::GameObject* objSelect = nullptr;
    bool isHave = false;
    std::shared_ptr<Cars> carConf;
    bool isCanSelect = false;
    bool isAllTuJian = true;
    class GameApplication* game = nullptr;

    void Awake() override;
    void SetData(int carId, bool have, bool canSelect, bool allTuJian);
    void showSelect();
    void OnTap();
};
