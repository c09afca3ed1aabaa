/*
 * Shows one car's details and lets the player select it or refill its power by advert. OnShow
 * fills the widgets from the car's row, the player and the two flags in the show data. OnSelect
 * and OnAd send requests through the player and finish in later callbacks, which hold the dialog
 * by Ref and look it up again before touching it. Both announce success through EventManager, so
 * other screens can update even after this dialog has gone.
 */
#include "cars/IUICarInfoController.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "cars/CarCard.h"
#include "cars/CarTexts.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/entities/GDCarAtlas.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 10>& IUICarInfoController::Paths()
{
    // Awake uses the position of each entry as its index, so the order here and the indexes there
    // must change together.
    static const std::array<BoundPath, 10> paths = {{
        {"Anchor/IUICarItem", car_card::Has},
        {"Anchor/labDesc", HasComponent<engine::Text>},
        {"Anchor/size/labSize", HasComponent<engine::Text>},
        {"Anchor/labCurPower", HasComponent<engine::Text>},
        {"Anchor/size", AnyObject},
        {"Anchor/btnAd", HasComponent<engine::Button>},
        {"Anchor/btnAd/lab", HasComponent<engine::Text>},
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/btnSelect", HasComponent<engine::Button>},
        {"Anchor/btnSelectEd", AnyObject},
    }};
    return paths;
}

void IUICarInfoController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    IUICarItem = car_card::Find(progression::ChildObject(root, p[0].path));
    labDesc = progression::Child<engine::Text>(root, p[1].path);
    labSize = progression::Child<engine::Text>(root, p[2].path);
    labCurPower = progression::Child<engine::Text>(root, p[3].path);
    labSizeParent = progression::ChildObject(root, p[4].path);
    btnAd = progression::Child<engine::Button>(root, p[5].path);
    labBtnAd = progression::Child<engine::Text>(root, p[6].path);
    btnClosed = progression::Child<engine::Button>(root, p[7].path);
    btnSelect = progression::Child<engine::Button>(root, p[8].path);
    btnSelectEd = progression::ChildObject(root, p[9].path);
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
    UITools::onAddClick(btnSelect, [this] { OnSelect(); });
    UITools::onAddClick(btnAd, [this] { OnAd(); });
}

void IUICarInfoController::OnShow(GameApplication* g, std::shared_ptr<IUICarInfoData> data)
{
    game = g;
    showData = data ? data : std::make_shared<IUICarInfoData>();
    carConf = showData->carConf;
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    // Without a car or player the widgets keep what they last showed. The select and advert
    // handlers make their own checks, as the buttons can still be pressed then.
    if (!carConf || !player) {
        return;
    }
    car_card::Show(IUICarItem, carConf);
    UITools::setLabelText(labDesc, progression::Text(carConf->Desc));
    UITools::setLabelText(labSize, car_texts::Size(*carConf));
    // The same label has two meanings: the power left for an owned car, and the car's maximum for
    // one not owned. With a MaxCount of 10 and 4 left, an owner sees 4 and anyone else sees 10.
    if (showData->isHave) {
        UITools::SetActive(btnAd, true);
        UITools::setLabelText(labBtnAd, car_texts::Fill("Txt_IIUICarInfo_RightTitle3Desc", std::to_string(carConf->AddCount)));
        UITools::setLabelText(labCurPower, player->getPowerByCarId(carConf->Id));
    } else {
        UITools::SetActive(btnAd, false);
        UITools::setLabelText(labCurPower, carConf->MaxCount);
    }
    if (!showData->isShowSelect) {
        UITools::SetActive(btnSelect, false);
        UITools::SetActive(btnSelectEd, false);
    } else {
        // Exactly one of the two objects is active when selection is offered: with SelectedCarId
        // 7, car 7 shows btnSelectEd and car 8 shows btnSelect. A player without an atlas counts
        // as having nothing selected.
        const bool selected = player->CarAtlas && player->CarAtlas->SelectedCarId == carConf->Id;
        UITools::SetActive(btnSelect, !selected);
        UITools::SetActive(btnSelectEd, selected);
    }
}

void IUICarInfoController::OnSelect()
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    // selecting_ stays true until the answer arrives, so repeated taps send one request.
    if (!player || !carConf || selecting_) {
        return;
    }
    selecting_ = true;
    // Copied out because the answer may come when the dialog, and carConf with it, is no longer
    // there.
    const int32_t id = carConf->Id;
    engine::Ref<IUICarInfoController> self(this);
    player->RequestAtlasSelectCar(id).Then(
        [self, id](const std::shared_ptr<RespAtlasSelectCar>&) {
            // Sent before the dialog is looked up, so the atlas rows move their selected frame
            // even if the dialog was destroyed while waiting.
            EventManager::GetInstance().SendEvent(IEventType::New_SelectCarSucc, std::any(id));
            if (IUICarInfoController* info = self.Get()) {
                // Cleared before closing, since a panel object that is shown again would otherwise
                // refuse every later selection.
                info->selecting_ = false;
                if (info->game && info->game->guiManager) {
                    info->game->guiManager->ClosePanel(info);
                }
            }
        },
        [self](std::exception_ptr) {
            if (IUICarInfoController* info = self.Get()) {
                // A failed request frees the button and leaves the dialog open, so the player can
                // try again.
                info->selecting_ = false;
            }
            ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
        });
}

void IUICarInfoController::OnAd()
{
    if (!game || !game->adManager || !carConf) {
        return;
    }
    auto ad = game->adManager->PlayAdVideo(AdPlacement);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    engine::Ref<IUICarInfoController> self(this);
    // Fixes the car at the moment of the tap; the refill is sent for this id whatever the dialog
    // shows when the advert ends.
    const int32_t id = carConf->Id;
    ad.Then([self, id](const AdVideoPlayResult& result) {
        ClientTools::DoPlayBgMusic();
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
            return;
        }
        if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
            return;
        }
        IUICarInfoController* info = self.Get();
        // The player is reached through the dialog, so if the dialog is destroyed during the
        // advert, no refill is requested.
        auto player = info && info->game && info->game->playerSource ? info->game->playerSource() : nullptr;
        if (!player) {
            return;
        }
        player->RequestAtlasRecoverAP(id, EMAdBonusType::AdVideo)
            .Then(
                [self, id](const std::shared_ptr<RespAtlasRecoverAP>&) {
                    // Announced whether or not the dialog still exists; only the label update
                    // below depends on it.
                    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::any(std::string()));
                    // Looked up a second time because the request is another wait, during which
                    // the dialog may have been destroyed.
                    IUICarInfoController* again = self.Get();
                    auto p = again && again->game && again->game->playerSource ? again->game->playerSource() : nullptr;
                    if (p) {
                        // Reads the player's value again after the answer; nothing is added to the
                        // old number here.
                        UITools::setLabelText(again->labCurPower, p->getPowerByCarId(id));
                    }
                },
                // A refused refill keeps the label as it was.
                [](std::exception_ptr) {});
    });
}
