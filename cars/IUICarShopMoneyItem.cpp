/*
 * Offers gold for an advert and swaps the advert button for a countdown while the offer cools
 * down. SetData stores the shop item and its config, then SetBtn picks the button and starts the
 * timer, which calls SetBtn again when it ends. A watched advert sends a request, and its answer
 * shows the awards, refreshes the buttons and announces the purchase on the event hub, where the
 * shop panel listens. Timer, advert and request callbacks all reach the row through a Ref.
 */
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

// Awake binds these by index, so entries must keep their order.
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
    // The timer key comes from the item, so without an item there is no timer to remove. The
    // haveInstance test avoids asking for a manager that no longer exists.
    if (gDShopItem && TimerManager::haveInstance()) {
        TimerManager::GetInstance()->RemoveTimer(TimerKey());
    }
}

// Builds a key per shop item: for TemplateId 7 it is "IUICarShopMoneyItem7". Starting and removing
// a timer must both happen under the same item, or the keys differ.
std::string IUICarShopMoneyItem::TimerKey() const
{
    return std::string(TimerPrefix) + std::to_string(gDShopItem ? gDShopItem->TemplateId : 0);
}

void IUICarShopMoneyItem::SetData(GameApplication* g, std::shared_ptr<GDShopItem> item)
{
    game = g;
    gDShopItem = std::move(item);
    config = gDShopItem ? ShopDataProvider::GetInstance().GetDataById(gDShopItem->TemplateId) : nullptr;
    // A null item or an id without a config row leaves the widgets as they were; SetBtn makes the
    // same test, so it does nothing either.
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
    // SetBtn runs from SetData, from the end of the countdown and after a purchase. Removing the
    // old timer first keeps a single countdown for the key.
    TimerManager::GetInstance()->RemoveTimer(TimerKey());
    engine::Ref<IUICarShopMoneyItem> self(this);
    const bool cooling = progression::CountDownCooldown(
        *this, TimerKey(), *gDShopItem, *config,
        [self](int seconds) {
            if (auto* again = self.Get()) {
                again->UpdataTime(seconds);
            }
        },
        [self] {
            // When the countdown ends the whole choice is made again, which brings the advert
            // button back if the item is no longer cooling down.
            if (auto* again = self.Get()) {
                again->SetBtn();
            }
        });
    if (cooling) {
        UITools::SetActive(btnADBuy.Get(), false);
        UITools::SetActive(btnCD.Get(), true);
        return;
    }
    UITools::SetActive(btnADBuy.Get(), true);
    UITools::SetActive(btnCD.Get(), false);
}

void IUICarShopMoneyItem::UpdataTime(int seconds)
{
    // The value is widened to 64 bits before multiplying: 90 seconds gives 90000, and 3,000,000
    // seconds gives 3,000,000,000, which would overflow a 32-bit int.
    UITools::setLabelText(labBtnCD.Get(), ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(int64_t{seconds} * 1000)));
}

void IUICarShopMoneyItem::OnBtnCD() { ClientTools::ShowTips("Txt_Tips_ad_3"); }

// Ignores the press while a request is running. requesting_ rises only after the advert, just
// before the request is sent, so the callback tests it a second time.
void IUICarShopMoneyItem::OnBtnADBuy()
{
    if (!game || !game->adManager || !gDShopItem || requesting_) {
        return;
    }
    engine::Ref<IUICarShopMoneyItem> self(this);
    progression::WatchAdvert(game, AdPlacement, [self] {
        IUICarShopMoneyItem* row = self.Get();
        // Everything is looked up afresh, because the row, its item or the player may have gone
        // while the advert was on.
        auto player = row && row->game && row->game->playerSource ? row->game->playerSource() : nullptr;
        if (!player || !row->gDShopItem || row->requesting_) {
            return;
        }
        row->requesting_ = true;
        // Copied now, so the event below names the item that was bought even if SetData has put
        // another one in the row by then.
        const int32_t templateId = row->gDShopItem->TemplateId;
        player->RequestAdShopBuy(templateId, EMAdBonusType::AdVideo)
            .Then(
                [self, templateId](const std::shared_ptr<RespAdShopBuy>& answer) {
                    IUICarShopMoneyItem* again = self.Get();
                    if (!again) {
                        return;
                    }
                    again->requesting_ = false;
                    if (answer) {
                        progression::ShowAwards(again->game, answer->Awards, again->iconReward.Get());
                    }
                    // The buttons are settled before the event goes out, as the shop panel answers
                    // it with SetUI, which may call SetData on this row again.
                    again->SetBtn();
                    EventManager::GetInstance().SendEvent(IEventType::ShopADBuySucc, std::any(templateId));
                },
                [self](std::exception_ptr error) {
                    if (auto* again = self.Get()) {
                        again->requesting_ = false;
                    }
                    // Errors are reported whether or not the row still exists, since only the flag
                    // belongs to it.
                    if (IGUIManager* gui = IGUIManager::Current()) {
                        gui->CommonNetworkErrorHandler(error);
                    }
                });
    });
}
