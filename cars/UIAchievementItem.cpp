/*
 * Draws one achievement row and claims its reward, with or without a video bonus. SetData stores
 * the achievement and the refresh callback; UpdateData then draws the claimed or unclaimed half
 * from the reward state. A tap on the claim button opens a confirm panel: one choice plays a video
 * and then claims with the bonus, the other claims without it. Both end in SendGetReward, which
 * locks the row until the answer comes, then shows the awards, redraws the row, runs the callback
 * and sends an event.
 */
#include "cars/UIAchievementItem.h"

#include <string>

#include "app/AdManager.h"
#include "app/AtlasManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/config/MoneyNumData.h"
#include "data/entities/GDAchievement.h"
#include "data/entities/GDPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

namespace {
constexpr int32_t StageProgressType = 12;
}

const std::array<BoundPath, 14>& UIAchievementItem::Paths()
{
    // Awake reads this table by index, 0 to 13, so a path added in the middle shifts the indexes
    // used there.
    static const std::array<BoundPath, 14> paths = {{
        {"rectGetRewardCompletePanel", AnyObject},
        {"rectOtherPanel", AnyObject},
        {"labName", HasComponent<engine::Text>},
        {"rectGetRewardCompletePanel/completeIcon", HasComponent<engine::Image>},
        {"rectGetRewardCompletePanel/completeLabChengJiuShowText", HasComponent<engine::Text>},
        {"rectGetRewardCompletePanel/completeLabTime", HasComponent<engine::Text>},
        {"rectGetRewardCompletePanel/completeLabProgressDesc", HasComponent<engine::Text>},
        {"rectOtherPanel/btnGetReawrd", HasComponent<engine::Button>},
        {"rectOtherPanel/btnNoCanGet", AnyObject},
        {"rectOtherPanel/rewardNum", HasComponent<engine::Text>},
        {"rectOtherPanel/rewardIcon", HasComponent<engine::Image>},
        {"rectOtherPanel/labProgressDesc", HasComponent<engine::Text>},
        {"rectOtherPanel/labProgressValue", HasComponent<engine::Text>},
        {"rectOtherPanel/effect", AnyObject},
    }};
    return paths;
}

void UIAchievementItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    rectGetRewardCompletePanel = progression::ChildObject(root, p[0].path);
    rectOtherPanel = progression::ChildObject(root, p[1].path);
    labName = progression::Child<engine::Text>(root, p[2].path);
    completeIcon = progression::Child<engine::Image>(root, p[3].path);
    completeLabChengJiuShowText = progression::Child<engine::Text>(root, p[4].path);
    completeLabTime = progression::Child<engine::Text>(root, p[5].path);
    completeLabProgressDesc = progression::Child<engine::Text>(root, p[6].path);
    btnGetReawrd = progression::Child<engine::Button>(root, p[7].path);
    btnNoCanGet = progression::ChildObject(root, p[8].path);
    rewardNum = progression::Child<engine::Text>(root, p[9].path);
    rewardIcon = progression::Child<engine::Image>(root, p[10].path);
    labProgressDesc = progression::Child<engine::Text>(root, p[11].path);
    labProgressValue = progression::Child<engine::Text>(root, p[12].path);
    effect = progression::ChildObject(root, p[13].path);
    // UpdateData plays the glow on this component, so one is added when the prefab's object has
    // none.
    if (effect && !effect->GetComponent<engine::SkeletonAnimation>()) {
        effect->AddComponent<engine::SkeletonAnimation>();
    }
    UITools::onAddClick(btnGetReawrd, [this] { OnBtnGetRewardClick(); });
}

void UIAchievementItem::SetData(GameApplication* g, std::shared_ptr<GDAchievement> achievement,
                                std::function<void()> refresh)
{
    game = g;
    info = std::move(achievement);
    func = std::move(refresh);
}

void UIAchievementItem::UpdateData()
{
    const auto row = info ? info->data() : nullptr;
    // Without an achievement or its config row nothing is drawn, and the row keeps its former
    // look.
    if (!row) {
        return;
    }
    const auto state = info->RewardType();
    const bool complete = state == CommonEnum::RewardType::complete;
    // The halves exclude each other. Within the unclaimed half, canGet shows btnGetReawrd and
    // noCanGet shows btnNoCanGet.
    UITools::SetActive(rectGetRewardCompletePanel, complete);
    UITools::SetActive(rectOtherPanel, !complete);
    UITools::setLabelText(labName, row->GetName());
    UITools::SetActive(btnGetReawrd, state == CommonEnum::RewardType::canGet);
    UITools::SetActive(btnNoCanGet, state == CommonEnum::RewardType::noCanGet);
    if (complete) {
        // Both branches set the name's colour, because a reused row may last have shown the other
        // state.
        UITools::SetColor(labName, 145, 189, 252);
        AtlasManager::GetInstance().AttachImage(completeIcon, row->Icon, true);
        UITools::setLabelText(completeLabChengJiuShowText, progression::Text(row->ShowText));
        UITools::setLabelText(completeLabTime, info->GetCompleteTime());
        UITools::setLabelText(completeLabProgressDesc, row->GetDesc());
    } else {
        UITools::SetColor(labName, 232, 245, 255);
        const MoneyNumData reward = row->GetReward();
        UITools::setRewardObj(&reward, nullptr, rewardNum, "+");
        UITools::setLabelText(labProgressDesc, row->GetDesc());
        // The shown progress has three sources. A reward ready to claim shows the target itself,
        // so with Target 10 it reads (10/10) whatever Progress holds. Otherwise a row of type 12
        // takes the player's MaxCompletedMapId, with negative values raised to 0: -1 with Target 5
        // reads (0/5). Other rows show Progress as it is.
        int64_t value = info->Progress;
        if (state == CommonEnum::RewardType::canGet) {
            value = row->Target;
        } else if (row->Type == StageProgressType) {
            auto player = game && game->playerSource ? game->playerSource() : nullptr;
            const int32_t stage = player ? player->MaxCompletedMapId : 0;
            value = stage < 0 ? 0 : stage;
        }
        UITools::setLabelText(labProgressValue, "(" + std::to_string(value) + "/" + std::to_string(row->Target) + ")");
    }
    const bool glow = state == CommonEnum::RewardType::canGet;
    // Set for both values, so a row whose reward was just claimed loses its glow.
    UITools::SetActive(effect, glow);
    if (glow && effect) {
        if (auto* spine = effect->GetComponent<engine::SkeletonAnimation>()) {
            spine->AnimationState.SetAnimation(0, "animation", true);
        }
    }
}

void UIAchievementItem::OnBtnGetRewardClick()
{
    // While a claim waits for its answer, a tap opens no second confirm panel.
    if (isWaitMes) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    if (!game || !game->guiManager || !info) {
        return;
    }
    // The panel and the video can outlast this row, so their callbacks hold a Ref and test it
    // instead of capturing this.
    engine::Ref<UIAchievementItem> self(this);
    game->guiManager->PushConfirmPanel(
        "Txt_DoubleReward_Tips",
        [self] {
            UIAchievementItem* item = self.Get();
            if (!item || !item->game || !item->game->adManager) {
                return;
            }
            ClientTools::DoStopBgMusic();
            auto ad = item->game->adManager->PlayAdVideo("video_getAchievementReward");
            if (item->game->guiManager) {
                item->game->guiManager->ShowWaiting(ad);
            }
            ad.Then([self](const AdVideoPlayResult& result) {
                // Comes before the row is checked, so the music returns even when the row is gone
                // by the end of the video.
                ClientTools::DoPlayBgMusic();
                // A cancelled or failed video sends no request, so the reward stays claimable; the
                // remaining result leads to the claim with the bonus.
                if (result == AdVideoPlayResult::Cancalled) {
                    ClientTools::ShowTips("Txt_Tips_ad_1");
                } else if (result == AdVideoPlayResult::Failed) {
                    ClientTools::ShowTips("Txt_Tips_ad_2");
                } else if (UIAchievementItem* again = self.Get()) {
                    again->SendGetReward(true);
                }
            });
        },
        "Txt_DoubleReward", "Txt_DoubleReward_NO",
        [self] {
            if (UIAchievementItem* item = self.Get()) {
                item->SendGetReward(false);
            }
        },
        false, false);
}

void UIAchievementItem::OnSendGetReward()
{
    // The callback is optional. The achievement screen passes one that refreshes its count without
    // rebuilding the rows.
    if (func) {
        func();
    }
}

void UIAchievementItem::SendGetReward(bool doubled)
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (!player || !info) {
        return;
    }
    // Locked only after the checks above, so a call that sends nothing can't leave the row locked.
    // Both the answer and the failure path must lift the lock, or the button would refuse every
    // later tap.
    isWaitMes = true;
    engine::Ref<UIAchievementItem> self(this);
    // Copied now, because SetData may give this row another achievement before the answer comes,
    // and the event must name the claimed one.
    const std::string id = info->Id;
    player->RequestGetAchievementAward(info->TemplateId, doubled ? EMAdBonusType::AdVideo : EMAdBonusType::None)
        .Then(
            [self, id](const std::shared_ptr<RespGetAchievementAward>& answer) {
                UIAchievementItem* item = self.Get();
                if (!item) {
                    return;
                }
                item->isWaitMes = false;
                if (item->game && item->game->awardManager && answer && answer->Awards) {
                    AwardManager::Awards awards;
                    // Only the award values are passed on; their keys aren't needed for the
                    // display.
                    for (const auto& [key, award] : *answer->Awards) {
                        awards.push_back(award);
                    }
                    item->game->awardManager->ShowRewardNoPromise(awards, progression::WorldPosition(item->rewardIcon));
                }
                // Redrawn before the callback and the event, so whoever reacts to them finds the
                // row already up to date.
                item->UpdateData();
                item->OnSendGetReward();
                EventManager::GetInstance().SendEvent(IEventType::ChengJiuGetRewardSucc, std::any(id));
            },
            [self](std::exception_ptr) {
                // A failure unlocks the row for another try; the tip below shows even if the row
                // no longer exists.
                if (UIAchievementItem* item = self.Get()) {
                    item->isWaitMes = false;
                }
                ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
            });
}
