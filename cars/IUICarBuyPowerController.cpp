/*
 * Runs the dialog that offers power for a car in return for watching an advert. OnShow keeps the
 * show data and words the offer; OnAd plays the advert and reacts to its result. The dialog sends
 * no refill request itself: after a finished advert it closes and runs the callback from its show
 * data. A cancelled or failed advert only shows a tip, so the dialog stays open for another try.
 */
#include "cars/IUICarBuyPowerController.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "cars/CarTexts.h"
#include "cars/ProgressionScreens.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 3>& IUICarBuyPowerController::Paths()
{
    static const std::array<BoundPath, 3> paths = {{
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/btnAD", HasComponent<engine::Button>},
        {"Anchor/labDesc", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUICarBuyPowerController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btnClosed = progression::Child<engine::Button>(root, p[0].path);
    btnAD = progression::Child<engine::Button>(root, p[1].path);
    labDesc = progression::Child<engine::Text>(root, p[2].path);
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
    UITools::onAddClick(btnAD, [this] { OnAd(); });
}

void IUICarBuyPowerController::OnShow(GameApplication* g, std::shared_ptr<IUICarBuyPowerData> data)
{
    game = g;
    showData = data ? data : std::make_shared<IUICarBuyPowerData>();
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    auto row = CarDataProvider::GetInstance().GetDataById(showData->carId);
    // Without a player the power counts as 0, which selects the same text as an empty car.
    const int power = player ? player->getPowerByCarId(showData->carId) : 0;
    // The text depends on whether power is left, while the number filled in is what a refill adds.
    // With 2 left and an AddCount of 5, "Txt_IUICarBuyPower_Desc" is filled with "5"; with 0 left,
    // the Desc2 text gets the same "5". An unknown car gives "0".
    UITools::setLabelText(labDesc, car_texts::Fill(power != 0 ? "Txt_IUICarBuyPower_Desc" : "Txt_IUICarBuyPower_Desc2",
                                                   std::to_string(row ? row->AddCount : 0)));
}

void IUICarBuyPowerController::OnAd()
{
    if (!game || !game->adManager || !showData) {
        return;
    }
    // Paired with the restart at the top of the result handler, which runs before the result is
    // examined, so every outcome brings the music back.
    ClientTools::DoStopBgMusic();
    auto ad = game->adManager->PlayAdVideo(showData->name);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    // The result arrives later, when the dialog may be gone; the Ref then yields null where a
    // captured this would dangle.
    engine::Ref<IUICarBuyPowerController> self(this);
    ad.Then([self](const AdVideoPlayResult& result) {
        ClientTools::DoPlayBgMusic();
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
        } else if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
        } else if (result == AdVideoPlayResult::Finished) {
            IUICarBuyPowerController* dialog = self.Get();
            if (!dialog) {
                return;
            }
            // Closing may destroy the dialog, so its data is held here first. This shared pointer
            // also keeps func alive while it runs.
            auto data = dialog->showData;
            if (dialog->game && dialog->game->guiManager) {
                dialog->game->guiManager->ClosePanel(dialog);
            }
            // Default show data carries an empty callback, and calling an empty std::function
            // would throw.
            if (data && data->func) {
                data->func();
            }
        }
    });
}
