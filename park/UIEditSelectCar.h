#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
namespace engine {
class Button;
class Text;
}  // namespace engine

// A car chooser: left and right step through the player's cars (wrapping round), show the
// car's name and level and hand the car to the callback.
class UIEditSelectCar : public engine::Component {
public:
    engine::Ref<engine::Button> btnLeft;
    engine::Ref<engine::Button> btnRight;
    engine::Ref<engine::Text> labName;
    engine::Ref<engine::Text> labLv;
    std::function<void(const std::shared_ptr<GDCar>&)> callback;
    GameApplication* game = nullptr;
    int32_t index = 0;

    void Awake() override;
    void Init(std::function<void(const std::shared_ptr<GDCar>&)> onCar);
    void SetData(GameApplication* g, const std::shared_ptr<GDCar>& car);
    void OnLeft();
    void OnRight();

private:
    void ShowCar(const std::shared_ptr<GDCar>& car);
    void Step(int delta);
};
