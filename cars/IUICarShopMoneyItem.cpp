#include "cars/IUICarShopMoneyItem.h"

#include "app/AdManager.h"
#include "app/AtlasManager.h"
#include "app/ClientTools.h"
#include "app/EventManager.h"
#include "app/GameApplication.h"
#include "app/TimerManager.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/MoneyNumData.h"
#include "data/config/ShopDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDShopItem.h"
#include "data/entities/IGUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 6>& IUICarShopMoneyItem::Paths()
{
    static const std::array<BoundPath, 6> paths = {{
        {"btnADBuy", HasComponent<engine::Button>},
        {"btnCD", HasComponent<engine::Button>},
        {"btnCD/lab", HasComponent<engine::Text>},
        {"rectReward", HasComponent<engine::RectTransform>},
        {"rectReward/iconReward", HasComponent<engine::Image>},
        {"rectReward/labReward", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUICarShopMoneyItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    btnADBuy = progression::Child<engine::Button>(root, p[0].path);
    btnCD = progression::Child<engine::Button>(root, p[1].path);
    labBtnCD = progression::Child<engine::Text>(root, p[2].path);
    rectReward = progression::Child<engine::RectTransform>(root, p[3].path);
    iconReward = progression::Child<engine::Image>(root, p[4].path);
    labReward = progression::Child<engine::Text>(root, p[5].path);
    UITools::onAddClick(btnADBuy.Get(), [this] { OnBtnADBuy(); });
    UITools::onAddClick(btnCD.Get(), [this] { OnBtnCD(); });
}

void IUICarShopMoneyItem::OnDestroy()
{
    if (gDShopItem && TimerManager::haveInstance()) {
        TimerManager::GetInstance()->RemoveTimer(TimerKey());
    }
}

std::string IUICarShopMoneyItem::TimerKey() const
{
    return std::string(TimerPrefix) + std::to_string(gDShopItem ? gDShopItem->TemplateId : 0);
}

void IUICarShopMoneyItem::SetData(GameApplication* g, std::shared_ptr<GDShopItem> item)
{
    game = g;
    gDShopItem = std::move(item);
    config = gDShopItem ? ShopDataProvider::GetInstance().GetDataById(gDShopItem->TemplateId) : nullptr;
    if (!config) {
        return;
    }
    const MoneyNumData reward = config->GetReward();
    UITools::SetActive(rectReward.Get(), true);
    AtlasManager::GetInstance().AttachImage(iconReward.Get(), ItemDataProvider::GetInstance().GetIcon(reward.id), false);
    UITools::setLabelText(labReward.Get(), "立即获得" + std::to_string(reward.num));
    SetBtn();
}

void IUICarShopMoneyItem::SetBtn()
{
    if (!gDShopItem || !config) {
        return;
    }
    TimerManager::GetInstance()->RemoveTimer(TimerKey());
    const int64_t now = TimerManager::CurrentServerTimeMS();
    const int64_t readyAt = gDShopItem->LastBuyTime + int64_t{config->BuyCDTime} * 1000;
    if (config->BuyCDTime > 0 && now < readyAt) {
        UITools::SetActive(btnADBuy.Get(), false);
        UITools::SetActive(btnCD.Get(), true);
        engine::Ref<IUICarShopMoneyItem> self(this);
        if (readyAt - now < 1000) {
            // The countdown ticks whole server seconds and may reach 0 a moment early: the
            // last fraction is waited out, or the row would stay in its cooldown.
            UpdataTime(0);
            Invoke([self] {
                if (auto* again = self.Get()) {
                    again->SetBtn();
                }
            }, static_cast<float>(readyAt - now) / 1000.0f + 0.05f);
            return;
        }
        TimerManager::GetInstance()->AddTimerCounter(
            TimerKey(), static_cast<int32_t>(gDShopItem->LastBuyTime / 1000 + config->BuyCDTime),
            IntAndStringDelegate([self](int seconds, const std::string&) {
                if (auto* again = self.Get()) {
                    if (seconds == 0) {
                        again->SetBtn();
                    } else {
                        again->UpdataTime(seconds);
                    }
                }
            }),
            CommonEnum::TimerType::Second, engine::Ref<engine::GameObject>(GetGameObject()));
        UpdataTime(static_cast<int>((readyAt - now) / 1000));
        return;
    }
    UITools::SetActive(btnADBuy.Get(), true);
    UITools::SetActive(btnCD.Get(), false);
}

void IUICarShopMoneyItem::UpdataTime(int seconds)
{
    UITools::setLabelText(labBtnCD.Get(), ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(int64_t{seconds} * 1000)));
}

void IUICarShopMoneyItem::OnBtnCD() { ClientTools::ShowTips("Txt_Tips_ad_3"); }

void IUICarShopMoneyItem::OnBtnADBuy()
{
    if (!game || !game->adManager || !gDShopItem || requesting_) {
        return;
    }
    ClientTools::DoStopBgMusic();
    auto ad = game->adManager->PlayAdVideo(AdPlacement);
    if (game->guiManager) {
        game->guiManager->ShowWaiting(ad);
    }
    engine::Ref<IUICarShopMoneyItem> self(this);
    ad.Then([self](const AdVideoPlayResult& result) {
        ClientTools::DoPlayBgMusic();
        if (result == AdVideoPlayResult::Cancalled) {
            ClientTools::ShowTips("Txt_Tips_ad_1");
            return;
        }
        if (result == AdVideoPlayResult::Failed) {
            ClientTools::ShowTips("Txt_Tips_ad_2");
            return;
        }
        IUICarShopMoneyItem* row = self.Get();
        auto player = row && row->game && row->game->playerSource ? row->game->playerSource() : nullptr;
        if (!player || !row->gDShopItem || row->requesting_) {
            return;
        }
        row->requesting_ = true;
        const int32_t templateId = row->gDShopItem->TemplateId;
        player->RequestAdShopBuy(templateId, EMAdBonusType::AdVideo)
            .Then(
                [self, templateId](const std::shared_ptr<RespAdShopBuy>& answer) {
                    IUICarShopMoneyItem* again = self.Get();
                    if (!again) {
                        return;
                    }
                    again->requesting_ = false;
                    if (again->game && again->game->awardManager && answer && answer->Awards) {
                        AwardManager::Awards awards;
                        for (const auto& [key, award] : *answer->Awards) {
                            awards.push_back(award);
                        }
                        again->game->awardManager->ShowRewardNoPromise(awards, progression::WorldPosition(again->iconReward.Get()));
                    }
                    again->SetBtn();
                    EventManager::GetInstance().SendEvent(IEventType::ShopADBuySucc, std::any(templateId));
                },
                [self](std::exception_ptr error) {
                    if (auto* again = self.Get()) {
                        again->requesting_ = false;
                    }
                    if (IGUIManager* gui = IGUIManager::Current()) {
                        gui->CommonNetworkErrorHandler(error);
                    }
                });
    });
}
