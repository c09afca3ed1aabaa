/*
 * Runs a two-tab shop that sells cars for gold or for watching an advert. SelectShop stores the
 * tab and SetUI derives the price and the visible buttons from it, leaving the price in costData
 * for OnBuy to act on. OnBuy leads to SendBuy, whose answer starts the box opening through
 * BuyCarSucc, and SetUI runs again once the car is revealed. Answers and adverts arrive later, so
 * their callbacks hold a Ref to the panel and test it before use. The panel listens to the event
 * hub from OnShow until OnHide or destruction.
 */
#include "cars/IUICarShopController.h"

#include "app/AdManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/GuideManager.h"
#include "app/MusicManager.h"
#include "cars/IUICarAtlasController.h"
#include "cars/IUICarShopMoneyItem.h"
#include "cars/IUICarShopScene.h"
#include "cars/IUIShowCarController.h"
#include "ui/framework/UIName.h"
#include "cars/ProgressionScreens.h"
#include "data/config/CarShopDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDCarAtlas.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDShopItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

namespace {

// Returns null when there is no game or no player source. A non-null player therefore proves that
// game is set, which lets callers use game without another test.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->playerSource ? game->playerSource() : nullptr;
}

// A missing atlas, a missing map, a car without an entry and an entry holding false all count as
// not owned.
bool Owns(const GDPlayer& player, int32_t car)
{
    const bool* v = player.CarAtlas && player.CarAtlas->UnlockedCars ? player.CarAtlas->UnlockedCars->Find(car) : nullptr;
    return v && *v;
}

// Drops the map keys and keeps the awards in the map's own order. A null answer or one without
// awards gives an empty list.
AwardManager::Awards AwardsOf(const std::shared_ptr<RespAtlasBuy>& answer)
{
    AwardManager::Awards awards;
    if (answer && answer->Awards) {
        for (const auto& [key, award] : *answer->Awards) {
            awards.push_back(award);
        }
    }
    return awards;
}

}  // namespace

// Awake reads these entries by position, so the order is part of the contract: a path inserted in
// the middle shifts each later index and binds fields to the wrong objects. Add new paths at the
// end and raise the array size with them.
const std::array<BoundPath, 22>& IUICarShopController::Paths()
{
    static const std::array<BoundPath, 22> paths = {{
        {"CameraPH", HasComponent<CameraPlaceHolder>},
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/btns", AnyObject},
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/tabs", AnyObject},
        {"Anchor/tabs/btn1", HasComponent<UITabEx>},
        {"Anchor/tabs/btn2", HasComponent<UITabEx>},
        {"Anchor/tabs/btn2/red", AnyObject},
        {"Anchor/btns/objAdBuy", AnyObject},
        {"Anchor/btns/objAdBuy/btnAdBuy", HasComponent<engine::Button>},
        {"Anchor/btns/objAdBuy/btnAdBuy/red", AnyObject},
        {"Anchor/btns/objMoneyBuy", AnyObject},
        {"Anchor/btns/objMoneyBuy/btnMoneyBuy", HasComponent<engine::Button>},
        {"Anchor/btns/objMoneyBuy/btnMoneyBuy/labCost", HasComponent<engine::Text>},
        {"Anchor/btns/objMoneyBuy/btnMoneyBuy/iconCost", HasComponent<engine::Image>},
        {"Anchor/btns/objMoneyBuy/IUICarShopMoneyItem", HasComponent<IUICarShopMoneyItem>},
        {"Anchor/btns/objBuyFullEd", AnyObject},
        {"Anchor/btns/btnDetail", HasComponent<engine::Button>},
        {"Anchor/effect", AnyObject},
        {"Anchor/maskPanel", AnyObject},
        {"Scene", HasComponent<IUICarShopScene>},
        {"Anchor/UITopBar/top_left/return/title", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUICarShopController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    CameraPH = progression::Child<CameraPlaceHolder>(root, p[0].path);
    if (engine::GameObject* bar = progression::ChildObject(root, p[1].path)) {
        scriptUITopbar = bar->GetComponent<UITopBar>();
    }
    btns = progression::ChildObject(root, p[2].path);
    btnClosed = progression::Child<engine::Button>(root, p[3].path);
    tabs = progression::ChildObject(root, p[4].path);
    btn1 = progression::Child<UITabEx>(root, p[5].path);
    btn2 = progression::Child<UITabEx>(root, p[6].path);
    btn2Red = progression::ChildObject(root, p[7].path);
    objAdBuy = progression::ChildObject(root, p[8].path);
    btnAdBuy = progression::Child<engine::Button>(root, p[9].path);
    btnAdBuyRed = progression::ChildObject(root, p[10].path);
    objMoneyBuy = progression::ChildObject(root, p[11].path);
    btnMoneyBuy = progression::Child<engine::Button>(root, p[12].path);
    labCost = progression::Child<engine::Text>(root, p[13].path);
    iconCost = progression::Child<engine::Image>(root, p[14].path);
    moneyItem = progression::Child<IUICarShopMoneyItem>(root, p[15].path);
    objBuyFullEd = progression::ChildObject(root, p[16].path);
    btnDetail = progression::Child<engine::Button>(root, p[17].path);
    if (engine::GameObject* effect = progression::ChildObject(root, p[18].path)) {
        effectItems.push_back(effect);
    }
    maskPanel = progression::ChildObject(root, p[19].path);
    scriptUICarShopScene = progression::Child<IUICarShopScene>(root, p[20].path);
    // Remembers the label's own colour before SetUI can turn it red, so the normal colour can be
    // put back once the player has enough gold.
    if (labCost) {
        colorCost = labCost->color;
    }
    // Both buy buttons share one handler; OnBuy tells advert from gold by costData, not by which
    // button was pressed.
    UITools::onAddClick(btnAdBuy, [this] { OnBuy(); });
    UITools::onAddClick(btnMoneyBuy, [this] { OnBuy(); });
    UITools::onAddClick(btnDetail, [this] { OnDetail(); });
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
    // The tab handlers are set here because OnShow selects a tab by acting on the tab widget
    // itself.
    if (btn1) {
        btn1->OnClickHandler = [this] { SelectShop(1); };
    }
    if (btn2) {
        btn2->OnClickHandler = [this] { SelectShop(2); };
    }
}

void IUICarShopController::ShowButtons(bool show)
{
    UITools::SetActive(tabs, show);
    UITools::SetActive(btns, show);
    UITools::SetActive(btnClosed, show);
}

// Prepares the scene before any tab is chosen, because choosing one leads to SetUI, which asks the
// scene for a box. Null data is replaced by a default, which opens shop 1.
void IUICarShopController::OnShow(GameApplication* g, std::shared_ptr<IUICarShopData> data)
{
    game = g;
    data_ = data ? data : std::make_shared<IUICarShopData>();
    UITools::SetActive(maskPanel, false);
    // SelectShop ignores the type already selected. Resetting to 0, which is neither shop, makes
    // reopening on the same tab draw everything again.
    curType = 0;
    ShowButtons(true);
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->OnShow(g, this);
    }
    if (scriptUICarShopScene) {
        // Clear sets the scene's game to null, and Load needs game to fetch its assets, so the
        // assignment has to stand between the two calls.
        scriptUICarShopScene->Clear();
        scriptUICarShopScene->game = g;
        scriptUICarShopScene->Load();
    }
    // The flag stays off while the shop is open and OnHide turns it on again.
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = false;
    // Only the value 2 opens the second shop; 0, 1 and anything else fall to the first. If the tab
    // widget is missing, the shop is selected directly.
    UITabEx* tab = data_->curType == 2 ? btn2 : btn1;
    if (tab) {
        tab->OnclickWithoutMusic();
    } else {
        SelectShop(data_->curType == 2 ? 2 : 1);
    }
    ShowRed();
    for (auto& e : effectItems) {
        UITools::SetActive(e.Get(), data_->isShowGuide);
    }
    // A second OnShow without an OnHide between must not register a second handler, as only one
    // token is kept for removal.
    if (!subscribed_) {
        events_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) { OnEvent(kind, payload); });
        subscribed_ = true;
    }
}

void IUICarShopController::OnHide()
{
    EventManager::GetInstance().SendEvent(IEventType::New_ChangCarPower, std::any(std::string()));
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = true;
    Unsubscribe();
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->OnHide();
    }
}

// A bought car ends the guide effects and may change the red dots. A finished gold advert raises
// the player's gold, so the price colour and the top-up row have to be worked out again.
void IUICarShopController::OnEvent(IEventType kind, const std::any&)
{
    if (kind == IEventType::New_BuyCarSucc) {
        for (auto& e : effectItems) {
            UITools::SetActive(e.Get(), false);
        }
        ShowRed();
    } else if (kind == IEventType::ShopADBuySucc) {
        SetUI();
    }
}

void IUICarShopController::SelectShop(int type)
{
    if (type == curType) {
        return;
    }
    curType = type;
    SetUI();
}

// Rebuilds the panel for curType and settles on one of three states: sold out, advert or gold. It
// can be called repeatedly, as each state sets all three button groups. An unknown shop row or a
// missing player returns early and leaves the groups as they were.
void IUICarShopController::SetUI()
{
    costData.reset();
    auto row = CarShopDataProvider::GetInstance().GetDataById(curType);
    auto player = PlayerOf(game);
    if (!row || !player) {
        return;
    }
    if (scriptUICarShopScene) {
        scriptUICarShopScene->ShowCarBox(row->PrefabUrl());
    }
    // An empty cost marks a shop paid by advert, and that emptiness is what OnBuy later tests. A
    // present cost keeps the item from the row and has only its amount replaced.
    std::optional<MoneyNumData> cost = row->GetCost();
    if (cost) {
        const int32_t* times = player->CarAtlas && player->CarAtlas->BuyTimes ? player->CarAtlas->BuyTimes->Find(curType) : nullptr;
        // Each shop's first purchase is free; later ones cost the constant, never the row's own price.
        cost->num = (!times || *times == 0) ? 0 : ConstValueDataProvider::GetInstance().BaseConfig()->CarShopCostNewVersion;
    }
    costData = cost;
    // Starts true and falls to false at the first car not owned, so a row that lists no cars
    // counts as sold out.
    bool soldOut = true;
    for (int32_t car : row->ContainCars) {
        soldOut = soldOut && Owns(*player, car);
    }
    if (soldOut) {
        UITools::SetActive(objAdBuy, false);
        UITools::SetActive(objMoneyBuy, false);
        UITools::SetActive(objBuyFullEd, true);
        return;
    }
    UITools::SetActive(objBuyFullEd, false);
    if (!costData) {
        UITools::SetActive(objAdBuy, true);
        UITools::SetActive(objMoneyBuy, false);
        return;
    }
    UITools::SetActive(objAdBuy, false);
    UITools::SetActive(objMoneyBuy, true);
    UITools::setRewardObj(&*costData, iconCost, labCost, "", false);
    // Having exactly the price is enough. With a price of 500, 499 gold is short and 500 is not;
    // with a free purchase, 0 < 0 is false, so a player without gold can still buy and sees no
    // top-up row.
    const bool shortOfGold = player->Gold < costData->num;
    if (labCost) {
        labCost->color = shortOfGold ? colorRed : colorCost;
    }
    UITools::SetActive(moneyItem, shortOfGold);
    // The row lies under btns, so it is inactive in the hierarchy while ShowButtons(false) holds,
    // even if it is switched on itself. During a box opening it is therefore not filled; the SetUI
    // call at the end of the reveal, made after the buttons return, does that.
    if (moneyItem && moneyItem->GetGameObject()->ActiveInHierarchy() && player->ShopItems) {
        const int32_t id = ConstValueDataProvider::GetInstance().BaseConfig()->CarShopBuyGoldShopId;
        if (const auto* item = player->ShopItems->Find(id); item && *item) {
            moneyItem->SetData(game, *item);
        }
    }
}

void IUICarShopController::ShowRed()
{
    auto player = PlayerOf(game);
    const bool red = player && player->IsShowShopRed();
    UITools::SetActive(btn2Red, red);
    UITools::SetActive(btnAdBuyRed, red);
}

// Refuses a new purchase while a request is under way, then takes the advert path when costData is
// empty and the gold path otherwise.
void IUICarShopController::OnBuy()
{
    if (isSendingMessage) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    if (!costData) {
        if (!game->adManager) {
            return;
        }
        ClientTools::DoStopBgMusic();
        auto ad = game->adManager->PlayAdVideo(AdPlacement);
        if (game->guiManager) {
            game->guiManager->ShowWaiting(ad);
        }
        // The panel can be destroyed while the advert plays, so the callback holds a Ref, which
        // gives null then, and not the raw pointer.
        engine::Ref<IUICarShopController> self(this);
        ad.Then([self](const AdVideoPlayResult& result) {
            // Music resumes for each result and before the panel is looked up, so it comes back
            // even when the shop has gone.
            ClientTools::DoPlayBgMusic();
            if (result == AdVideoPlayResult::Cancalled) {
                ClientTools::ShowTips("Txt_Tips_ad_1");
            } else if (result == AdVideoPlayResult::Failed) {
                ClientTools::ShowTips("Txt_Tips_ad_2");
            } else if (result == AdVideoPlayResult::Finished) {
                // isSendingMessage is not set while the advert plays, so it is tested again here
                // in case another purchase was sent meanwhile.
                if (IUICarShopController* shop = self.Get(); shop && !shop->isSendingMessage) {
                    shop->SendBuy(1);
                }
            }
        });
        return;
    }
    if (player->Gold >= costData->num) {
        SendBuy(0);
    } else {
        ClientTools::ShowTips("Txt_Tips_GoldNoEnough");
    }
}

// Sends the purchase for the current tab; a bonusType of 1 means it was paid by advert, any other
// value means gold. isSendingMessage goes up before the request, so a second press of a buy button
// is refused while it waits.
void IUICarShopController::SendBuy(int bonusType)
{
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    isSendingMessage = true;
    const bool advert = bonusType == 1;
    engine::Ref<IUICarShopController> self(this);
    player->RequestAtlasBuy(curType, advert ? EMAdBonusType::AdVideo : EMAdBonusType::None)
        .Then(
            [self, advert](const std::shared_ptr<RespAtlasBuy>& answer) {
                IUICarShopController* shop = self.Get();
                if (!shop || !answer) {
                    return;
                }
                // The two ways of paying hand the awards over differently: an advert purchase
                // shows them from the position of iconCost, a gold purchase passes them to
                // setCost.
                if (shop->game && shop->game->awardManager) {
                    if (advert) {
                        shop->game->awardManager->ShowRewardNoPromise(AwardsOf(answer), progression::WorldPosition(shop->iconCost));
                    } else {
                        shop->game->awardManager->setCost(AwardsOf(answer));
                    }
                }
                shop->isSendingMessage = false;
                shop->BuyCarSucc(answer->CarId);
                auto player = PlayerOf(shop->game);
                // The guide step is saved only if the player has not passed it yet, so later
                // purchases do not save it again.
                if (player && !player->IsGuideEd(GuideFuncType::CarShop) && shop->game->gameData) {
                    shop->game->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::CarShop));
                }
                // This panel listens for the same event in OnEvent, so the guide effects and the
                // red dots are handled there and not here.
                EventManager::GetInstance().SendEvent(IEventType::New_BuyCarSucc, std::any(answer->CarId));
                shop->SetUI();
            },
            [self](std::exception_ptr) {
                // The flag has to drop on failure too, or OnBuy would answer each later press with
                // the waiting tip. The retry tip needs no panel and is shown regardless.
                if (IUICarShopController* shop = self.Get()) {
                    shop->isSendingMessage = false;
                    UITools::SetActive(shop->maskPanel, false);
                }
                ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
            });
}

// Hides the buttons while the box opens, so nothing can be bought or closed from them until reveal
// brings them back.
void IUICarShopController::BuyCarSucc(int carId)
{
    UITools::SetActive(maskPanel, false);
    ShowButtons(false);
    if (MusicManager* music = MusicManager::GetInstance()) {
        music->PlaySoundEffect(ConstValueDataProvider::GetInstance().BaseConfig()->Sound_buy_romdomcar, 0.0f, false, 0.5f);
    }
    engine::Ref<IUICarShopController> self(this);
    // Runs at the end of the opening, seconds after the purchase, hence the Ref. The buttons
    // return before SetUI because the top-up row is filled only when it is really visible.
    auto reveal = [self, carId] {
        IUICarShopController* shop = self.Get();
        if (!shop) {
            return;
        }
        if (shop->game && shop->game->guiManager) {
            auto data = std::make_shared<IUIShowCarData>();
            data->carId = carId;
            data->closedFunc = VoidDelegate([] {});
            shop->game->guiManager->PushPanel<IUIShowCarController>(UIName::IUIShowCar, data);
        }
        GameDataManager::GetInstance().ShowTaskChengJiuComplete(shop->game);
        shop->ShowButtons(true);
        shop->SetUI();
    };
    // With a scene, reveal waits for the animation; without one it runs at once, so the new car is
    // still shown and the buttons return.
    if (scriptUICarShopScene) {
        scriptUICarShopScene->onBuyCarSucc(carId, VoidDelegate(reveal));
    } else {
        reveal();
    }
}

// Opens the atlas on the tab selected at the time of the press.
void IUICarShopController::OnDetail()
{
    if (game && game->guiManager) {
        game->guiManager->PushPanel<IUICarAtlasController>(UIName::IUICarAtlas, std::make_shared<IUICarAtlasData>(curType));
    }
}

// Called from both OnHide and OnDestroy; the flag turns the second call into a no-op. The handler
// captures the raw panel pointer, so it must leave the hub before the panel is gone.
void IUICarShopController::Unsubscribe()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(events_);
        subscribed_ = false;
    }
}
