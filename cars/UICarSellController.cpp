/*
 * Shows a car's name and sale price and sells it on confirmation. OnShow stores the car and makes
 * the dialog ready for one request, which OnOK sends. A successful answer closes this dialog and
 * the car menu, shows the awards and then announces the sold car's id to the event listeners.
 */
#include "cars/UICarSellController.h"

#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDAward.h"
#include "data/entities/GDCar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr int32_t GoldId = 10001;

}  // namespace

const std::array<BoundPath, 7>& UICarSellController::Paths()
{
    static const std::array<BoundPath, 7> paths = {{
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/btnCancel", HasComponent<engine::Button>},
        {"Anchor/btnOK", HasComponent<engine::Button>},
        {"Anchor/labName", HasComponent<engine::Text>},
        {"Anchor/labName/labLv", HasComponent<engine::Text>},
        {"Anchor/reward/labReard", HasComponent<engine::Text>},
        {"Anchor/reward/iconReard", HasComponent<engine::Image>},
    }};
    return paths;
}

void UICarSellController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btnClosed = progression::Child<engine::Button>(root, p[0].path);
    btnCancel = progression::Child<engine::Button>(root, p[1].path);
    btnOK = progression::Child<engine::Button>(root, p[2].path);
    labName = progression::Child<engine::Text>(root, p[3].path);
    labLv = progression::Child<engine::Text>(root, p[4].path);
    labReard = progression::Child<engine::Text>(root, p[5].path);
    iconReard = progression::Child<engine::Image>(root, p[6].path);
    // The close and cancel buttons share this handler; it reads game at press time, since OnShow
    // sets it after Awake.
    const auto close = [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    };
    UITools::onAddClick(btnClosed, close);
    UITools::onAddClick(btnCancel, close);
    UITools::onAddClick(btnOK, [this] { OnOK(); });
}

void UICarSellController::OnShow(GameApplication* g, std::shared_ptr<UICarSellData> data)
{
    game = g;
    car = data ? data->car : nullptr;
    // A successful sale leaves the flag set, so a panel reused for another car would ignore its OK
    // button without this.
    isClick = false;
    if (!car) {
        return;
    }
    UITools::setLabelText(labName, car->Config()->GetName());
    UITools::setLabelText(labLv, TextFormat::Format("[Lv.{0}]", car->Level));
    UITools::SetActive(labLv, false);
    UITools::setRewardObj(GoldId, car->SellPrice(), iconReard, labReard, "");
}

void UICarSellController::OnOK()
{
    if (isClick || !car) {
        return;
    }
    // Set before the request, so a double press cannot sell twice; the second one returns
    // silently.
    isClick = true;
    engine::Ref<UICarSellController> self(this);
    // The application and the id are copied out because the sale must still be completed and
    // announced when the dialog no longer exists.
    GameApplication* app = game;
    const std::string carId = car->Id;
    car->RequestSellCar()
        .Then([self, app, carId](const std::shared_ptr<RespSellCar>& answer) {
            // The rewards start from the dialog's icon. Its position is read before the panel
            // closes, while the icon is still there; if the dialog is already gone, the origin
            // stays at zero.
            engine::Vector3 from(0, 0, 0);
            if (UICarSellController* dialog = self.Get()) {
                from = progression::WorldPosition(dialog->iconReard);
                if (app && app->guiManager) {
                    app->guiManager->ClosePanel(dialog);
                }
            }
            if (app && app->guiManager) {
                // The menu is closed as well, since it may still be showing the car just sold.
                app->guiManager->ClosePanel(UIName::UICarMenu);
            }
            if (answer && answer->Awards && app && app->awardManager) {
                AwardManager::Awards awards;
                for (const auto& [key, award] : *answer->Awards) {
                    awards.push_back(award);
                }
                app->awardManager->ShowRewardNoPromise(awards, from);
            }
            // Sent last, after the panels are closed and the awards handed over. The payload is a
            // std::string, so listeners must cast to exactly that type.
            EventManager::GetInstance().SendEvent(IEventType::CarDelSucc, std::any(carId));
        },
              [self, app](std::exception_ptr ex) {
            // A refused sale changes nothing: the same dialog may try again.
            if (UICarSellController* dialog = self.Get()) {
                dialog->isClick = false;
            }
            // The error is reported even when the dialog has been destroyed.
            if (app && app->guiManager) {
                app->guiManager->CommonNetworkErrorHandler(ex);
            }
        });
}
