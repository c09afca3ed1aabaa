/*
 * Binds one task row to its widgets, draws the task's state and claims its reward. Awake finds the
 * children once, SetData stores the game and task without drawing, and UpdateData does the
 * drawing, so a caller runs them in that order. A click leads through the double-reward question,
 * and perhaps an ad, to SendGetReward, which asks the player entity for the award. The answer
 * shows the awards, redraws the row and announces the claim through EventManager.
 */
#include "cars/UITaskItem.h"

#include <string>

#include "app/AdManager.h"
#include "app/AtlasManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/config/MoneyNumData.h"
#include "data/entities/GDDailyTask.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 9>& UITaskItem::Paths()
{
    // Awake reads these entries by index, so an entry moved or inserted here must be matched
    // there.
    static const std::array<BoundPath, 9> paths = {{
        {"labName", HasComponent<engine::Text>},
        {"labProgress", HasComponent<engine::Text>},
        {"labRewardNum", HasComponent<engine::Text>},
        {"imgIcon", HasComponent<engine::Image>},
        {"imgRewardIcon", HasComponent<engine::Image>},
        {"imgLine", HasComponent<engine::Image>},
        {"btnGetReawrd", HasComponent<engine::Button>},
        {"btnGetComplete", AnyObject},
        {"btnNoCanGet", AnyObject},
    }};
    return paths;
}

void UITaskItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    labName = progression::Child<engine::Text>(root, p[0].path);
    labProgress = progression::Child<engine::Text>(root, p[1].path);
    labRewardNum = progression::Child<engine::Text>(root, p[2].path);
    imgIcon = progression::Child<engine::Image>(root, p[3].path);
    imgRewardIcon = progression::Child<engine::Image>(root, p[4].path);
    imgLine = progression::Child<engine::Image>(root, p[5].path);
    btnGetReawrd = progression::Child<engine::Button>(root, p[6].path);
    btnGetComplete = progression::ChildObject(root, p[7].path);
    btnNoCanGet = progression::ChildObject(root, p[8].path);
    UITools::onAddClick(btnGetReawrd, [this] { OnBtnGetRewardClick(); });
}

void UITaskItem::SetData(GameApplication* g, std::shared_ptr<GDDailyTask> task)
{
    game = g;
    info = std::move(task);
}

void UITaskItem::UpdateData()
{
    // Without a task or its configuration row nothing is touched, so the widgets keep what they
    // last showed.
    const auto row = info ? info->data() : nullptr;
    if (!row) {
        return;
    }
    UITools::setLabelText(labName, row->GetName());
    const MoneyNumData reward = row->GetReward();
    UITools::setRewardObj(&reward, imgRewardIcon, labRewardNum, "");
    AtlasManager::GetInstance().AttachImage(imgIcon, row->Icon, false);
    UITools::setLabelText(labProgress, info->ProgressShowText());
    const auto state = info->RewardType();
    // The three comparisons test one state, so at most one object is active; a state outside these
    // three hides them all.
    UITools::SetActive(btnGetComplete, state == CommonEnum::RewardType::complete);
    UITools::SetActive(btnGetReawrd, state == CommonEnum::RewardType::canGet);
    UITools::SetActive(btnNoCanGet, state == CommonEnum::RewardType::noCanGet);
    // Belong 2 takes quest_pic_y and every other value quest_pic_g.
    AtlasManager::GetInstance().AttachImage(imgLine, row->Belong == 2 ? "quest_pic_y" : "quest_pic_g", false);
}

void UITaskItem::OnBtnGetRewardClick()
{
    if (!game || !game->guiManager || !info) {
        return;
    }
    // The callbacks run later, when the row may be gone, so they hold a Ref and test Get() each
    // time instead of capturing this.
    engine::Ref<UITaskItem> self(this);
    // Closing the question is no answer: nothing is claimed.
    game->guiManager->PushConfirmPanel(
        "Txt_DoubleReward_Tips",
        [self] {
            UITaskItem* item = self.Get();
            if (!item || !item->game || !item->game->adManager) {
                return;
            }
            // Music stops before the ad starts and resumes first thing in the result callback,
            // before the result or the row is looked at, so a cancelled ad or a vanished row still
            // brings it back.
            ClientTools::DoStopBgMusic();
            auto ad = item->game->adManager->PlayAdVideo("video_getTaskReward");
            if (item->game->guiManager) {
                item->game->guiManager->ShowWaiting(ad);
            }
            ad.Then([self](const AdVideoPlayResult& result) {
                ClientTools::DoPlayBgMusic();
                if (result == AdVideoPlayResult::Cancalled) {
                    ClientTools::ShowTips("Txt_Tips_ad_1");
                } else if (result == AdVideoPlayResult::Failed) {
                    ClientTools::ShowTips("Txt_Tips_ad_2");
                } else if (UITaskItem* again = self.Get()) {
                    // Reached for a result that is neither Cancalled nor Failed: only then is the
                    // doubled reward requested.
                    again->SendGetReward(true);
                }
            });
        },
        "Txt_DoubleReward", "Txt_DoubleReward_NO",
        [self] {
            // Declining the ad still claims, with the single reward.
            if (UITaskItem* item = self.Get()) {
                item->SendGetReward(false);
            }
        },
        false, false);
}

void UITaskItem::SendGetReward(bool doubled)
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (!player || !info) {
        return;
    }
    engine::Ref<UITaskItem> self(this);
    // Copied because SetData may give the row another task before the answer arrives; the event
    // must name the task that was claimed.
    const std::string taskId = info->Id;
    player->RequestGetTaskAward(taskId, doubled ? EMAdBonusType::AdVideo : EMAdBonusType::None)
        .Then(
            [self, taskId](const std::shared_ptr<RespGetTaskAward>& answer) {
                UITaskItem* item = self.Get();
                // An answer without awards skips the reward display but still redraws the row and
                // sends the event.
                if (item && item->game && item->game->awardManager && answer && answer->Awards) {
                    AwardManager::Awards awards;
                    for (const auto& [key, award] : *answer->Awards) {
                        awards.push_back(award);
                    }
                    item->game->awardManager->ShowRewardNoPromise(awards, progression::WorldPosition(item->imgIcon));
                }
                if (item) {
                    item->UpdateData();
                }
                // Sent even when the row is gone, so listeners still learn of the claim. It comes
                // last, so nothing here uses the row after a listener has reacted.
                EventManager::GetInstance().SendEvent(IEventType::TaskGetRewardSucc, std::any(taskId));
            },
            [](std::exception_ptr error) {
                // A failed request sends no event and leaves the row as drawn; the error goes to
                // the current GUI manager, if there is one.
                if (IGUIManager* gui = IGUIManager::Current()) {
                    gui->CommonNetworkErrorHandler(error);
                }
            });
}
