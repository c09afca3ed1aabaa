/*
 * Shows one shop offer and carries out its purchase. SetData joins the player's record with its
 * configuration row and paints the fixed parts, then SetBtn decides which button state applies.
 * The three buying paths (money, free, advert) share the requesting_ flag and end in Bought, which
 * shows the awards, refreshes the buttons and sends an event. A running cooldown calls back each
 * tick and at its end, where SetBtn is run again. Callbacks hold a Ref and not a bare pointer,
 * since the row may be gone when they run.
 */
#include "cars/UIShopItem.h"

#include <cstdio>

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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITools.h"

namespace {

// These are compared with the row's Type to pick the button. A row with another value gets none of
// the three buying buttons.
constexpr int32_t AdvertType = 1;
constexpr int32_t PriceType = 2;
constexpr int32_t FreeType = 3;

void Fail(std::exception_ptr error)
{
    // Requests may fail while no GUI manager exists; the error is then dropped.
    if (IGUIManager* gui = IGUIManager::Current()) {
        gui->CommonNetworkErrorHandler(error);
    }
}

}  // namespace

const std::array<BoundPath, 16>& UIShopItem::Paths()
{
    // Awake addresses these entries by position, so inserting one in the middle shifts every later
    // lookup.
    static const std::array<BoundPath, 16> paths = {{
        {"imgBg", HasComponent<engine::Image>},
        {"imgTabBg", HasComponent<engine::Image>},
        {"imgTabBg/labTab", HasComponent<engine::Text>},
        {"imgIcon", HasComponent<engine::Image>},
        {"rectReward", AnyObject},
        {"rectReward/iconReward", HasComponent<engine::Image>},
        {"rectReward/labReward", HasComponent<engine::Text>},
        {"rectReward/labRewardAdd", HasComponent<engine::Text>},
        {"btnBuy", HasComponent<engine::Button>},
        {"btnBuy/icon", HasComponent<engine::Image>},
        {"btnBuy/lab", HasComponent<engine::Text>},
        {"btnADBuy", HasComponent<engine::Button>},
        {"btnFree", HasComponent<engine::Button>},
        {"btnCD", HasComponent<engine::Button>},
        {"btnCD/lab", HasComponent<engine::Text>},
        {"btnNoTime", AnyObject},
    }};
    return paths;
}

void UIShopItem::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    imgBg = progression::Child<engine::Image>(root, p[0].path);
    imgTabBg = progression::Child<engine::Image>(root, p[1].path);
    labTab = progression::Child<engine::Text>(root, p[2].path);
    imgIcon = progression::Child<engine::Image>(root, p[3].path);
    rectReward = progression::ChildObject(root, p[4].path);
    iconReward = progression::Child<engine::Image>(root, p[5].path);
    labReward = progression::Child<engine::Text>(root, p[6].path);
    labRewardAdd = progression::Child<engine::Text>(root, p[7].path);
    btnBuy = progression::Child<engine::Button>(root, p[8].path);
    iconbtnBuy = progression::Child<engine::Image>(root, p[9].path);
    labbtnBuy = progression::Child<engine::Text>(root, p[10].path);
    btnADBuy = progression::Child<engine::Button>(root, p[11].path);
    btnFree = progression::Child<engine::Button>(root, p[12].path);
    btnCD = progression::Child<engine::Button>(root, p[13].path);
    labBtnCD = progression::Child<engine::Text>(root, p[14].path);
    btnNoTime = progression::ChildObject(root, p[15].path);
    UITools::onAddClick(btnBuy, [this] { OnBuy(); });
    UITools::onAddClick(btnADBuy, [this] { OnBtnADBuy(); });
    UITools::onAddClick(btnFree, [this] { OnBtnFreeBuy(); });
    UITools::onAddClick(btnCD, [this] { OnBtnCD(); });
}

void UIShopItem::OnDestroy()
{
    // The timer is keyed by the item, so there is nothing to remove without one. The haveInstance
    // check avoids asking for a manager that does not exist while the row is being destroyed.
    if (item && TimerManager::haveInstance()) {
        TimerManager::GetInstance()->RemoveTimer(TimerKey());
    }
}

std::string UIShopItem::TimerKey() const
{
    // The key is per offer and not per row object: TemplateId 7 gives "UIShopItemCD7", and a row
    // without an item gives "UIShopItemCD0".
    return std::string(TimerPrefix) + std::to_string(item ? item->TemplateId : 0);
}

void UIShopItem::SetData(GameApplication* g, std::shared_ptr<GDShopItem> shopItem)
{
    game = g;
    item = std::move(shopItem);
    config = item ? ShopDataProvider::GetInstance().GetDataById(item->TemplateId) : nullptr;
    // Without a configuration row the old visuals stay untouched, and SetBtn would return at once
    // for the same reason.
    if (!config) {
        return;
    }
    const bool second = config->Belong == 2;
    AtlasManager::GetInstance().AttachImage(imgBg, second ? "store_panel_b" : "store_panel_g", false);
    // These are the tag defaults for the tab; the 50 percent case below overrides both.
    std::string tagColor = second ? "FFFF36" : "C92802";
    std::string tagSprite = second ? "store_bot_free_02" : "store_bot_free_01";
    if (config->Percent == 0) {
        UITools::SetActive(imgTabBg, false);
    } else {
        std::string text;
        // A Percent of 50 gets its own wording, sprite and colour. Another non-zero value is
        // written out: 20 gives "20%" followed by the localized text.
        if (config->Percent == 50) {
            text = progression::Text("Txt_UIShop_Double");
            tagSprite = "store_bot_free_03";
            tagColor = "FFFF36";
        } else {
            text = std::to_string(config->Percent) + "%" + progression::Text("Txt_UIShop_YouHui");
        }
        // Switched on explicitly, because a reused row may have had its tag hidden by an earlier
        // offer with Percent 0.
        UITools::SetActive(imgTabBg, true);
        AtlasManager::GetInstance().AttachImage(imgTabBg, tagSprite, false);
        UITools::setLabelText(labTab, UITools::GetColorStr(text, tagColor));
    }
    AtlasManager::GetInstance().AttachImage(imgIcon, config->Icon, true);
    UITools::SetActive(rectReward, true);
    const MoneyNumData reward = config->GetReward();
    UITools::setRewardObj(&reward, iconReward, nullptr, "");
    UITools::setLabelText(labReward, std::to_string(reward.num));
    // The bonus label is set both ways for reused rows: addNum 5 shows "+5", while 0 hides the
    // label.
    UITools::SetActive(labRewardAdd, reward.addNum > 0);
    if (reward.addNum > 0) {
        UITools::setLabelText(labRewardAdd, "+" + std::to_string(reward.addNum));
    }
    // Comes last because it depends on item and config, both set above.
    SetBtn();
}

void UIShopItem::SetBtn()
{
    if (!item || !config) {
        return;
    }
    // Drops any countdown still running under this key before the state is worked out again, so
    // repeated calls do not leave an old one behind a sold-out or ready button.
    TimerManager::GetInstance()->RemoveTimer(TimerKey());
    // A negative Time means no limit. Otherwise it is the number of purchases allowed: with Time
    // 3, BuyTimes 2 can still buy and BuyTimes 3 is sold out. Sold out is tested before the
    // cooldown, so no countdown starts for such an offer.
    const bool purchasable = config->Time < 0 || item->BuyTimes < config->Time;
    if (!purchasable) {
        UITools::SetActive(btnNoTime, true);
        UITools::SetActive(btnBuy, false);
        UITools::SetActive(btnADBuy, false);
        UITools::SetActive(btnFree, false);
        UITools::SetActive(btnCD, false);
        return;
    }
    engine::Ref<UIShopItem> self(this);
    // The result tells whether a cooldown is running. The first callback writes the remaining
    // seconds on the button, the second runs when the time is up and goes back through UpdataTime
    // to SetBtn.
    const bool cooling = progression::CountDownCooldown(
        *this, TimerKey(), *item, *config,
        [self](int seconds) {
            if (UIShopItem* again = self.Get()) {
                // Seconds are widened to 64 bits before the multiplication by 1000; as a 32-bit
                // int the product would overflow above 2,147,483 seconds, about 24 days.
                UITools::setLabelText(again->labBtnCD,
                                      ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(int64_t{seconds} * 1000)));
            }
        },
        [self] {
            if (UIShopItem* again = self.Get()) {
                again->UpdataTime(0, again->TimerKey());
            }
        });
    if (cooling) {
        UITools::SetActive(btnNoTime, false);
        UITools::SetActive(btnBuy, false);
        UITools::SetActive(btnADBuy, false);
        UITools::SetActive(btnFree, false);
        UITools::SetActive(btnCD, true);
        return;
    }
    // The ready state also clears what an earlier sold-out or cooling pass showed, since the same
    // row object passes through all three states.
    UITools::SetActive(btnNoTime, false);
    UITools::SetActive(btnCD, false);
    UITools::SetActive(btnBuy, config->Type == PriceType);
    UITools::SetActive(btnADBuy, config->Type == AdvertType);
    UITools::SetActive(btnFree, config->Type == FreeType);
    // The price is filled in for offers of the second tab, the ones with Belong 2.
    if (config->Belong == 2) {
        const MoneyNumData price = config->GetPrice();
        UITools::setRewardObj(&price, iconbtnBuy, nullptr, "");
        UITools::setLabelText(labbtnBuy, std::to_string(price.num));
    }
}

void UIShopItem::UpdataTime(int seconds, const std::string&)
{
    // Zero marks the end of the countdown, so the button state is worked out afresh before the
    // label is written.
    if (seconds == 0) {
        SetBtn();
    }
    UITools::setLabelText(labBtnCD, ClientTools::GetTimeSpanStr(ClientTools::TimeSpan(int64_t{seconds} * 1000)));
}

void UIShopItem::OnBtnCD() { ClientTools::ShowTips("Txt_Tips_ad_3"); }

// Shared by both answer types, which need just an Awards member. The template can live here
// because its uses are in this same source.
template <typename Answer>
void UIShopItem::Bought(const std::shared_ptr<Answer>& answer, int eventType)
{
    // An empty answer shows no awards, yet the buttons are still refreshed and the event still
    // sent.
    if (answer) {
        progression::ShowAwards(game, answer->Awards, imgIcon);
    }
    SetBtn();
    // Listeners receive the offer's TemplateId as payload, or 0 without an item.
    EventManager::GetInstance().SendEvent(static_cast<IEventType>(eventType), std::any(item ? item->TemplateId : 0));
}

void UIShopItem::OnBuy()
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    // While a request is pending, further clicks are ignored, so a double tap sends one purchase.
    if (!player || !item || !config || requesting_) {
        return;
    }
    const MoneyNumData price = config->GetPrice();
    // Tested before the flag is raised, so a refusal for lack of money leaves the row ready for
    // another try.
    if (!player->CheckMoneyEnough(price.id, price.num, false, true)) {
        return;
    }
    requesting_ = true;
    engine::Ref<UIShopItem> self(this);
    player->RequestShopBuy(item->TemplateId)
        .Then(
            [self](const std::shared_ptr<RespShopBuy>& answer) {
                if (UIShopItem* again = self.Get()) {
                    // The flag drops on success and on failure alike; if one path left it set,
                    // this row would refuse later purchases.
                    again->requesting_ = false;
                    again->Bought(answer, static_cast<int>(IEventType::ShopBuySucc));
                }
            },
            [self](std::exception_ptr error) {
                if (UIShopItem* again = self.Get()) {
                    again->requesting_ = false;
                }
                // Reported even when the row is gone, because the player should still learn that
                // the request failed.
                Fail(error);
            });
}

void UIShopItem::OnBtnFreeBuy()
{
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    // Unlike OnBuy, no price is checked, so config is not needed here; the request itself is the
    // same and just the event differs.
    if (!player || !item || requesting_) {
        return;
    }
    requesting_ = true;
    engine::Ref<UIShopItem> self(this);
    player->RequestShopBuy(item->TemplateId)
        .Then(
            [self](const std::shared_ptr<RespShopBuy>& answer) {
                if (UIShopItem* again = self.Get()) {
                    again->requesting_ = false;
                    again->Bought(answer, static_cast<int>(IEventType::ShopFreeBuySucc));
                }
            },
            [self](std::exception_ptr error) {
                if (UIShopItem* again = self.Get()) {
                    again->requesting_ = false;
                }
                Fail(error);
            });
}

void UIShopItem::OnBtnADBuy()
{
    if (!game || !game->adManager || !item || requesting_) {
        return;
    }
    engine::Ref<UIShopItem> self(this);
    // The purchase request is sent from this callback, not on the click. requesting_ is still
    // false while the advert is running.
    progression::WatchAdvert(game, "video_shopBuy", [self] {
        UIShopItem* shopItem = self.Get();
        auto player = shopItem && shopItem->game && shopItem->game->playerSource ? shopItem->game->playerSource() : nullptr;
        // Checked again because the row, its item, the player or a pending request may have
        // changed since the click.
        if (!player || !shopItem->item || shopItem->requesting_) {
            return;
        }
        shopItem->requesting_ = true;
        player->RequestAdShopBuy(shopItem->item->TemplateId, EMAdBonusType::AdVideo)
            .Then(
                [self](const std::shared_ptr<RespAdShopBuy>& answer) {
                    if (UIShopItem* again = self.Get()) {
                        again->requesting_ = false;
                        again->Bought(answer, static_cast<int>(IEventType::ShopADBuySucc));
                    }
                },
                [self](std::exception_ptr error) {
                    if (UIShopItem* again = self.Get()) {
                        again->requesting_ = false;
                    }
                    Fail(error);
                });
    });
}
