/*
 * Fills the dialog for one drawn car and runs its re-roll. OnShow takes the car and the advert
 * choice from the data, SetUI draws them, and the buttons lead to Close or OnAgain. OnAgain plays
 * the advert, and a finished one leads to Reroll, which asks the server through the player. Both
 * steps share rerolling_, so a second tap while either is pending only shows a tip. Their
 * callbacks may run after the dialog is gone, so they reach it through a Ref and check it for null
 * each time.
 */
#include "cars/UICarShopGetNewCarController.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "cars/UICarItem.h"
#include "data/config/BuffInfo.h"
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDAward.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/WidgetServices.h"

namespace {

// Fills one skill block, used for both the base and the rolled skill. A level 3 buff reads "Lv.3",
// and its name is set in square brackets in one colour, followed directly by the description in
// another.
void ShowSkill(const BuffInfo& buff, engine::Image* icon, engine::Text* lv, engine::Text* desc)
{
    // attachImage is a hook that may be unset; the icon is then left as it is while both texts are
    // still filled.
    if (icon && WidgetServices::attachImage) {
        WidgetServices::attachImage(icon, buff.GetIcon(), false);
    }
    UITools::setLabelText(lv, TextFormat::Format("Lv.{0}", buff.Lv));
    UITools::setLabelText(desc, TextFormat::Format("{0}{1}", UITools::GetColorStr("[" + buff.GetName() + "]", "90EF37"),
                                                   UITools::GetColorStr(buff.GetDesc(), "E8F5FF")));
}

}  // namespace

// Awake reads these entries by index, so their order is part of the contract: inserting or moving
// a row means renumbering every p[n] after it.
const std::array<BoundPath, 14>& UICarShopGetNewCarController::Paths()
{
    static const std::array<BoundPath, 14> paths = {{
        {"btnMask", HasComponent<engine::Button>},
        {"Anchor/UICarItem", HasComponent<UICarItem>},
        {"Anchor/labReward", HasComponent<engine::Text>},
        {"Anchor/labDelayTime", HasComponent<engine::Text>},
        {"Anchor/baseSkill/iconBaseSkill", HasComponent<engine::Image>},
        {"Anchor/baseSkill/labBaseSkillLv", HasComponent<engine::Text>},
        {"Anchor/baseSkill/labBaseSkillDesc", HasComponent<engine::Text>},
        {"Anchor/randomSkill/iconRandomSkill", HasComponent<engine::Image>},
        {"Anchor/randomSkill/labRandomSkillLv", HasComponent<engine::Text>},
        {"Anchor/randomSkill/labRandomSkillDesc", HasComponent<engine::Text>},
        {"Anchor/btns", HasComponent<engine::RectTransform>},
        {"Anchor/btns/btnAgain", HasComponent<engine::Button>},
        {"Anchor/btns/btnOk", HasComponent<engine::Button>},
        {"Anchor/btnOk2", HasComponent<engine::Button>},
    }};
    return paths;
}

void UICarShopGetNewCarController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btnMask = progression::Child<engine::Button>(root, p[0].path);
    scriptUICarItem = progression::Child<UICarItem>(root, p[1].path);
    labReward = progression::Child<engine::Text>(root, p[2].path);
    labDelayTime = progression::Child<engine::Text>(root, p[3].path);
    iconBaseSkill = progression::Child<engine::Image>(root, p[4].path);
    labBaseSkillLv = progression::Child<engine::Text>(root, p[5].path);
    labBaseSkillDesc = progression::Child<engine::Text>(root, p[6].path);
    iconRandomSkill = progression::Child<engine::Image>(root, p[7].path);
    labRandomSkillLv = progression::Child<engine::Text>(root, p[8].path);
    labRandomSkillDesc = progression::Child<engine::Text>(root, p[9].path);
    btns = progression::Child<engine::RectTransform>(root, p[10].path);
    btnAgain = progression::Child<engine::Button>(root, p[11].path);
    btnOk = progression::Child<engine::Button>(root, p[12].path);
    btnOk2 = progression::Child<engine::Button>(root, p[13].path);
    // btnOk and the mask close the shop as well, while btnOk2 closes only this dialog and leaves
    // the shop open for another purchase.
    UITools::onAddClick(btnOk, [this] { Close(true); });
    UITools::onAddClick(btnMask, [this] { Close(true); });
    UITools::onAddClick(btnOk2, [this] { Close(false); });
    UITools::onAddClick(btnAgain, [this] { OnAgain(); });
}

void UICarShopGetNewCarController::OnShow(GameApplication* g, std::shared_ptr<UICarShopGetNewCarData> data)
{
    game = g;
    // Missing data is replaced by a default object, so the reads of showData below need no null
    // check.
    showData = data ? data : std::make_shared<UICarShopGetNewCarData>();
    gDCar = showData->newcar;
    // Cleared on each show, so a wait left from an earlier showing can't block the re-roll button.
    rerolling_ = false;
    // Exactly one button set is visible: with isShowAD the btns group holding btnAgain and btnOk,
    // otherwise btnOk2 alone.
    UITools::SetActive(btns, showData->isShowAD);
    UITools::SetActive(btnOk2, !showData->isShowAD);
    SetUI();
}

void UICarShopGetNewCarController::SetUI()
{
    // Without a car the widgets keep their former content; OnAgain and Reroll also stop on a null
    // gDCar.
    if (!gDCar) {
        return;
    }
    if (scriptUICarItem) {
        scriptUICarItem->SetData(game, gDCar);
    }
    const auto row = gDCar->Config();
    UITools::setLabelText(labReward, row->GetRewardPro());
    UITools::setLabelText(labDelayTime, TextFormat::Format("{0}{1}", gDCar->ChallengeIntervalSecond(), progression::Text("Txt_Miao")));
    // The base skill comes from the car's config row and is the same for each car of that
    // template; the second one is read from this car itself.
    ShowSkill(BuffInfo(row->SkillId, row->SkillLv), iconBaseSkill, labBaseSkillLv, labBaseSkillDesc);
    ShowSkill(BuffInfo(gDCar->SkillId, gDCar->SkillLevel), iconRandomSkill, labRandomSkillLv, labRandomSkillDesc);
}

void UICarShopGetNewCarController::Close(bool closeShop)
{
    // The data and game pointers are copied first because closing the panel may end this object's
    // use; nothing after ClosePanel touches a member.
    auto data = showData;
    GameApplication* app = game;
    if (app && app->guiManager) {
        app->guiManager->ClosePanel(this);
        if (closeShop) {
            app->guiManager->ClosePanel(UIName::UICarShop);
        }
    }
    // The callback runs last, once the panels have been told to close, and it runs even when there
    // is no guiManager.
    if (data && data->closedFunc) {
        data->closedFunc();
    }
}

void UICarShopGetNewCarController::OnAgain()
{
    if (rerolling_) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    if (!game || !game->adManager || !gDCar) {
        return;
    }
    ClientTools::DoStopBgMusic();
    // The same pending result is handed to the waiting display and to the handler below, so both
    // follow one advert.
    auto ad = game->adManager->PlayAdVideo(AdPlacement);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    // Set only after the checks above, so an early return can't leave the button locked.
    rerolling_ = true;
    engine::Ref<UICarShopGetNewCarController> self(this);
    ad.Then([self](const AdVideoPlayResult& result) {
        // Music resumes whatever the result and even if the dialog is gone, since it was stopped
        // before the advert began.
        ClientTools::DoPlayBgMusic();
        UICarShopGetNewCarController* dialog = self.Get();
        if (dialog) {
            // The advert's wait ends here, before Reroll sets the flag again for the server
            // request. Clearing it after Reroll would unlock the button while that request is
            // still pending.
            dialog->rerolling_ = false;
        }
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
        } else if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
        } else if (result == AdVideoPlayResult::Finished && dialog) {
            dialog->Reroll();
        }
    });
}

// Second half of the re-roll, reached only from a finished advert. It returns before setting
// rerolling_ when there is no player or car, so the button stays usable.
void UICarShopGetNewCarController::Reroll()
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (!player || !gDCar) {
        return;
    }
    rerolling_ = true;
    // The callback holds its own share of the car, so the id and template can still be read after
    // the dialog has dropped gDCar.
    const std::shared_ptr<GDCar> car = gDCar;
    // Taken before the request, because the log line below reads TemplateId again from the same
    // car object once the answer is in.
    const int32_t oldTemplate = car->TemplateId;
    engine::Ref<UICarShopGetNewCarController> self(this);
    GameApplication* app = game;
    player->RequestRerollLastCar(car->Id, EMAdBonusType::AdVideo)
        .Then([self, app, car, oldTemplate](const std::shared_ptr<RespRerollLastCar>& answer) {
            // Awards are shown through app, not the dialog, so they appear even if the player
            // closed it in the meantime. The map's keys are dropped and only its values are passed
            // on.
            if (answer && answer->Awards && app && app->awardManager) {
                AwardManager::Awards awards;
                for (const auto& [key, award] : *answer->Awards) {
                    awards.push_back(award);
                }
                app->awardManager->ShowAwards(awards);
            }
            UICarShopGetNewCarController* dialog = self.Get();
            if (dialog) {
                dialog->rerolling_ = false;
            }
            // Closes the dialog only while the shop panel is still there, and goes directly to
            // guiManager, so closedFunc isn't run on this path.
            if (dialog && app && app->guiManager && app->guiManager->GetPanel(UIName::UICarShop)) {
                app->guiManager->ClosePanel(dialog);
            }
            // Sent with the car's id whether or not the dialog still exists, so listeners
            // elsewhere learn of the change.
            EventManager::GetInstance().SendEvent(IEventType::CarChangedSucc, std::any(car->Id));
            ClientTools::DebugLogError("【换车成功】:" + car->Id + "  new:" + std::to_string(car->TemplateId) +
                                       " old:" + std::to_string(oldTemplate));
        },
              [self](std::exception_ptr) {
            // A refused re-roll leaves the car as it is; the dialog stays to be closed.
            if (UICarShopGetNewCarController* dialog = self.Get()) {
                dialog->rerolling_ = false;
            }
        });
}
