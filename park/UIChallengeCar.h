#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/config/MoneyNumData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
class UISelectCarView;
namespace engine {
class RawImage;
class Text;
}  // namespace engine

// The car choice of the challenge screen: one of the player's cars at a time with its
// picture, its challenge reward bonus and, while it rests after a challenge, the diamond
// cost of ending its rest. The arrows page through the cars, wrapping at both ends.
class UIChallengeCar : public engine::Component {
public:
    GameApplication* game = nullptr;
    engine::Ref<UISelectCarView> View;
    std::shared_ptr<GDCar> CurCar;
    int curIndex = 0;
    std::optional<MoneyNumData> FinishedCost;
    bool isFristShow = true;

    engine::Ref<engine::RawImage> rawImage;   // template: the car picture
    engine::Ref<engine::Text> labBuffValue;   // template: the challenge reward bonus

    void OnShow(GameApplication* g);
    void SetData(const std::shared_ptr<GDCar>& car);
    void OnBtnLeftClick();
    void OnBtnRightClick();

    static std::string TimerKey(const GDCar& car);
};
