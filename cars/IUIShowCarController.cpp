/*
 * Shows one car on a panel and runs a callback when the player dismisses it. OnShow looks the car
 * up by id, fills the card and the texts and sends New_ChangCarPower. A click on the mask that
 * Awake wired goes to OnMask, which closes the panel and then calls closedFunc.
 */
#include "cars/IUIShowCarController.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "cars/CarCard.h"
#include "cars/CarTexts.h"
#include "cars/ProgressionScreens.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 5>& IUIShowCarController::Paths()
{
    static const std::array<BoundPath, 5> paths = {{
        {"btnMask", HasComponent<engine::Button>},
        {"Anchor/IUICarItem", car_card::Has},
        {"Anchor/labCarDesc", HasComponent<engine::Text>},
        {"Anchor/labSize", HasComponent<engine::Text>},
        {"Anchor/labPower", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUIShowCarController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btnMask = progression::Child<engine::Button>(root, p[0].path);
    UICarItem = car_card::Find(progression::ChildObject(root, p[1].path));
    labCarDesc = progression::Child<engine::Text>(root, p[2].path);
    labSize = progression::Child<engine::Text>(root, p[3].path);
    labPower = progression::Child<engine::Text>(root, p[4].path);
    UITools::onAddClick(btnMask, [this] { OnMask(); });
}

void IUIShowCarController::OnShow(GameApplication* g, std::shared_ptr<IUIShowCarData> data)
{
    game = g;
    // Without data a default one stands in, with car id 0 and no callback, so showData is not null
    // from here on.
    showData = data ? data : std::make_shared<IUIShowCarData>();
    carConf = CarDataProvider::GetInstance().GetDataById(showData->carId);
    if (carConf) {
        car_card::Show(UICarItem, carConf);
        UITools::setLabelText(labCarDesc, progression::Text(carConf->Desc));
        UITools::setLabelText(labSize, car_texts::Size(*carConf));
        // A MaxCount of 50 reads "+50".
        UITools::setLabelText(labPower, "+" + std::to_string(carConf->MaxCount));
    }
    // Sent even when the id has no car. The payload is an std::any holding a std::string, so a
    // listener has to cast to that type.
    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::any(std::string()));
}

void IUIShowCarController::OnMask()
{
    // This local copy keeps the data alive through ClosePanel, so the callback does not depend on
    // what closing does to the panel.
    auto data = showData;
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
    if (data && data->closedFunc) {
        data->closedFunc();
    }
}
