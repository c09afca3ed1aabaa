/*
 * Shows what a car's next level costs and adds, and asks for the upgrade when the button is
 * pressed. OnShow stores the car and clears the wait flag, then SetUI fills the widgets that Awake
 * has bound. OnLevelUp checks the level cap, the wait flag and the player's money before it sends
 * the request. A successful answer shows the awards and either closes the dialog at the cap or
 * runs SetUI again, so several levels can be bought in a row.
 */
#include "cars/UICarLevelUpController.h"

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "cars/UICarItem.h"
#include "data/config/BuffInfo.h"
#include "data/config/TextFormat.h"
#include "data/entities/GDAward.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"
#include "ui/widgets/WidgetServices.h"

namespace {

constexpr int32_t GoldId = 10001;

// Joins the name in the caller's colour and the description in a fixed one with no separator, so a
// gap between them has to come from the texts. The icon is switched on explicitly because an
// earlier call with no buff may have hidden it.
void ShowBuff(const std::shared_ptr<BuffInfo>& buff, const std::string& nameColor, engine::Text* label,
              engine::Image* icon)
{
    if (!buff) {
        // A car without a rolled buff has no second line.
        UITools::setLabelText(label, "");
        UITools::SetActive(icon, false);
        return;
    }
    UITools::SetActive(icon, true);
    UITools::setLabelText(label, TextFormat::Format("{0}{1}", UITools::GetColorStr(buff->GetName(), nameColor),
                                                    UITools::GetColorStr(buff->GetDesc(), "E8F5FF")));
    // The image loader is an installable hook; while it is unset the text still changes and the
    // icon keeps its picture.
    if (icon && WidgetServices::attachImage) {
        WidgetServices::attachImage(icon, buff->GetIcon(), false);
    }
}

}  // namespace

// Awake reads these entries by position, so a new path in the middle shifts the index of each one
// after it.
const std::array<BoundPath, 13>& UICarLevelUpController::Paths()
{
    static const std::array<BoundPath, 13> paths = {{
        {"Anchor/UICarItem", HasComponent<UICarItem>},
        {"Anchor/buffs/labBaseBuff", HasComponent<engine::Text>},
        {"Anchor/buffs/labRandomBuff", HasComponent<engine::Text>},
        {"Anchor/buffs/iconBaseBuff", HasComponent<engine::Image>},
        {"Anchor/buffs/iconRandomBuff", HasComponent<engine::Image>},
        {"Anchor/reward/labRewardNum", HasComponent<engine::Text>},
        {"Anchor/reward/labRewardAddNum", HasComponent<engine::Text>},
        {"Anchor/delay/labDelayTime", HasComponent<engine::Text>},
        {"Anchor/delay/labDelayAddTime", HasComponent<engine::Text>},
        {"Anchor/btn/labCost", HasComponent<engine::Text>},
        {"Anchor/btn/iconCost", HasComponent<engine::Image>},
        {"Anchor/btn", HasComponent<engine::Button>},
        {"Anchor/btnClosed", HasComponent<engine::Button>},
    }};
    return paths;
}

void UICarLevelUpController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    scriptUICarItem = progression::Child<UICarItem>(root, p[0].path);
    labBaseBuff = progression::Child<engine::Text>(root, p[1].path);
    labRandomBuff = progression::Child<engine::Text>(root, p[2].path);
    iconBaseBuff = progression::Child<engine::Image>(root, p[3].path);
    iconRandomBuff = progression::Child<engine::Image>(root, p[4].path);
    labRewardNum = progression::Child<engine::Text>(root, p[5].path);
    labRewardAddNum = progression::Child<engine::Text>(root, p[6].path);
    labDelayTime = progression::Child<engine::Text>(root, p[7].path);
    labDelayAddTime = progression::Child<engine::Text>(root, p[8].path);
    labCost = progression::Child<engine::Text>(root, p[9].path);
    iconCost = progression::Child<engine::Image>(root, p[10].path);
    btn = progression::Child<engine::Button>(root, p[11].path);
    btnClosed = progression::Child<engine::Button>(root, p[12].path);
    // The handlers are added once and look at the members at press time, so they serve whichever
    // car and game the latest OnShow stored.
    UITools::onAddClick(btn, [this] { OnLevelUp(); });
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
}

void UICarLevelUpController::OnShow(GameApplication* g, std::shared_ptr<UICarLevelUpData> data)
{
    game = g;
    gDCar = data ? data->car : nullptr;
    // A request from an earlier showing may have left the flag set; without this reset the
    // reopened dialog would refuse to upgrade.
    isWaitMes = false;
    SetUI();
}

void UICarLevelUpController::SetUI()
{
    // With no car the labels keep their previous contents.
    if (!gDCar) {
        return;
    }
    if (scriptUICarItem) {
        scriptUICarItem->SetData(game, gDCar);
    }
    const std::string seconds = progression::Text("Txt_Miao");
    const int32_t a = gDCar->ChallengeIntervalSecond();
    const int32_t b = gDCar->NextLevelChallengeIntervalSecond();
    UITools::setLabelText(labDelayTime, TextFormat::Format("{0}{1}", a, seconds));
    // The second label holds the difference and not the next value: 60 seconds now and 75 at the
    // next level give "+15" followed by the unit text. The reward below works the same way, so 100
    // and 120 give "+20".
    UITools::setLabelText(labDelayAddTime, TextFormat::Format("+{0}{1}", b - a, seconds));
    const int32_t c = gDCar->ChallengeAward();
    const int32_t n = gDCar->NextLevelChallengeAward();
    UITools::setRewardObj(GoldId, c, nullptr, labRewardNum, "");
    UITools::setLabelText(labRewardAddNum, TextFormat::Format("+{0}", n - c));
    ShowBuff(gDCar->GetBaseBuff(), "90EF37", labBaseBuff, iconBaseBuff);
    ShowBuff(gDCar->GetRandomBuff(), "EA60FF", labRandomBuff, iconRandomBuff);
    // The cost is optional. When there is none, the icon and label are cleared so that the price
    // of the level before does not linger.
    const auto cost = gDCar->LevelUpCost();
    if (cost) {
        UITools::SetActive(iconCost, true);
        UITools::setRewardObj(&*cost, iconCost, labCost, "", false);
    } else {
        UITools::SetActive(iconCost, false);
        UITools::setLabelText(labCost, "");
    }
}

void UICarLevelUpController::OnLevelUp()
{
    if (!gDCar || !game) {
        return;
    }
    // The cap is tested before the wait flag, so a car at its last level gets that message even
    // while a request is running.
    if (gDCar->IsLevelMax()) {
        ClientTools::ShowTips("Txt_Tips_CarIsMaxLv");
        return;
    }
    if (isWaitMes) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    const auto cost = gDCar->LevelUpCost();
    auto player = game->playerSource ? game->playerSource() : nullptr;
    // A missing cost or player ends the attempt here without a tip; the money check runs last,
    // once there is a price to compare.
    if (!cost || !player || !player->CheckMoneyEnough(cost->id, cost->num, true, true)) {
        return;
    }
    // Set before the request goes out, so a second press during the wait is turned away above.
    // Both continuations clear it again.
    isWaitMes = true;
    // The answer may come after the dialog is gone. The continuations therefore go through this
    // reference and test it, while the application pointer is kept apart for error handling that
    // does not need the dialog.
    engine::Ref<UICarLevelUpController> self(this);
    GameApplication* app = game;
    gDCar->RequestUpgradeCar()
        .Then([self](const std::shared_ptr<RespUpgradeCar>& answer) {
            UICarLevelUpController* dialog = self.Get();
            if (!dialog) {
                return;
            }
            dialog->isWaitMes = false;
            if (answer && answer->Awards && dialog->game && dialog->game->awardManager) {
                AwardManager::Awards awards;
                // The answer keys its awards; the award manager takes a plain list, so the keys
                // are dropped.
                for (const auto& [key, award] : *answer->Awards) {
                    awards.push_back(award);
                }
                dialog->game->awardManager->ShowAwards(awards);
            }
            // This relies on the car carrying its new level by now. With a cap of 10, going from 9
            // to 10 closes the dialog, while 8 to 9 redraws it with the next price.
            if (dialog->gDCar->IsLevelMax()) {
                if (dialog->game && dialog->game->guiManager) {
                    dialog->game->guiManager->ClosePanel(dialog);
                }
            } else {
                dialog->SetUI();
            }
            ClientTools::ShowTips("Txt_Tips_CarLevelUpSucc");
        },
              [self, app](std::exception_ptr ex) {
            if (UICarLevelUpController* dialog = self.Get()) {
                dialog->isWaitMes = false;
            }
            // Reported even if the dialog was destroyed while waiting.
            if (app && app->guiManager) {
                app->guiManager->CommonNetworkErrorHandler(ex);
            }
        });
}
