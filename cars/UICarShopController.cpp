/*
 * Runs the car shop: draws the scene and price for the player's shop level, buys a random car and
 * plays its reveal. OnBuy checks the money and the parking room, then sends the request; its
 * answer goes to BuyCarSucc, which starts the scene's animation and opens the new-car dialog from
 * its callback. A car-changed event enters at BuyCarSucc too, with no purchase. OnShow subscribes
 * to level changes and global events, and OnHide must undo both. isWaitMes blocks a second
 * purchase during the request, and maskPanel is active from the answer until the reveal.
 */
#include "cars/UICarShopController.h"

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "cars/ProgressionScreens.h"
#include "cars/UICameraTouchController.h"
#include "cars/UICarShopGetNewCarController.h"
#include "cars/UICarShopLevelUpController.h"
#include "cars/UICarShopScene.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/TransData.h"
#include "data/entities/GDAward.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/IMeParkingMapScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/screens/UIConfirmController.h"
#include "ui/widgets/UITools.h"

namespace {

// Gives null when the game, its player source or the player is missing, so callers need a single
// check.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->playerSource ? game->playerSource() : nullptr;
}

}  // namespace

// Awake picks entries by position and passes over index 2, so that entry still counts for the
// indexes behind it.
const std::array<BoundPath, 11>& UICarShopController::Paths()
{
    static const std::array<BoundPath, 11> paths = {{
        {"CameraPH", HasComponent<CameraPlaceHolder>},
        {"Scene", HasComponent<UICarShopScene>},
        {"pad", HasComponent<UICameraTouchController>},
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/btns/btnBuy", HasComponent<engine::Button>},
        {"Anchor/btns/btnBuy/labCost", HasComponent<engine::Text>},
        {"Anchor/btns/btnBuy/iconCost", HasComponent<engine::Image>},
        {"Anchor/btns/btnBuyFree", HasComponent<engine::Button>},
        {"Anchor/btns/btnLvUp", HasComponent<engine::Button>},
        {"Anchor/maskPanel", AnyObject},
    }};
    return paths;
}

void UICarShopController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    CameraPH = progression::Child<CameraPlaceHolder>(root, p[0].path);
    scriptUICarShopScene = progression::Child<UICarShopScene>(root, p[1].path);
    if (engine::GameObject* bar = progression::ChildObject(root, p[3].path)) {
        scriptUITopbar = bar->GetComponent<UITopBar>();
    }
    btnClosed = progression::Child<engine::Button>(root, p[4].path);
    btnBuy = progression::Child<engine::Button>(root, p[5].path);
    labCost = progression::Child<engine::Text>(root, p[6].path);
    iconCost = progression::Child<engine::Image>(root, p[7].path);
    btnBuyFree = progression::Child<engine::Button>(root, p[8].path);
    btnLvUp = progression::Child<engine::Button>(root, p[9].path);
    maskPanel = progression::ChildObject(root, p[10].path);
    // The close button has no handler: the shop closes through its top bar's back button,
    // the park-full confirmation or the new-car dialog.
    UITools::onAddClick(btnBuy, [this] { OnBuy(true); });
    // The two buy buttons share one method; false skips the price check for the free car.
    UITools::onAddClick(btnBuyFree, [this] { OnBuy(false); });
    UITools::onAddClick(btnLvUp, [this] { OnLvUp(); });
}

void UICarShopController::OnShow(GameApplication* g, std::shared_ptr<UICarShopData>)
{
    game = g;
    IMeParkingMapScene::ShowScene(true);
    // This flag and the park scene call above are global state, and OnHide sets both back. A
    // change to one side needs its counterpart on the other.
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = false;
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->OnShow(g, this);
    }
    UITools::SetActive(maskPanel, false);
    SetUI();
    // Drops the subscriptions of an earlier showing. Without it, a second OnShow with no OnHide
    // between would register twice and start each event's reveal twice.
    Unsubscribe();
    if (auto player = PlayerOf(game)) {
        // The player is kept along with the token, because the token must be removed from the same
        // object even if the player source later returns another.
        levelSource_ = player;
        engine::Ref<UICarShopController> self(this);
        // A new shop level changes both the box and the price, so the whole view is redrawn.
        levelToken_ = player->OnCarShopLevelChanged.Add([self](GDPlayer&, int32_t) {
            if (UICarShopController* shop = self.Get()) {
                shop->SetUI();
            }
        });
    }
    // This callback holds a bare this, so the subscription has to end before the panel is
    // destroyed.
    events_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any& payload) { OnEvent(kind, payload); });
    subscribed_ = true;
    auto player = PlayerOf(game);
    // A missing player or car list counts as owning nothing. One of the two buy buttons is shown:
    // free with no car, priced from the first car on.
    const bool noCar = !player || !player->Cars || player->Cars->empty();
    UITools::SetActive(btnBuyFree, noCar);
    UITools::SetActive(btnBuy, !noCar);
}

void UICarShopController::OnHide()
{
    if (UITopBar* bar = scriptUITopbar.Get()) {
        bar->OnHide();
    }
    Unsubscribe();
    GameDataManager::GetInstance().IsShowUITaskChengJiuComplete = true;
    IMeParkingMapScene::ShowScene(false);
}

// Can be called repeatedly. The two halves are checked separately because a showing without a
// player subscribes to the events alone.
void UICarShopController::Unsubscribe()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(events_);
        subscribed_ = false;
    }
    if (levelSource_) {
        levelSource_->OnCarShopLevelChanged.Remove(levelToken_);
        levelSource_.reset();
    }
}

void UICarShopController::SetUI()
{
    auto player = PlayerOf(game);
    if (UICarShopScene* scene = scriptUICarShopScene) {
        // Clearing comes first so that the box of the previous level goes before the current one
        // is set and loaded. With no configuration row, the scene is still cleared and loaded, but
        // without a box.
        scene->Clear();
        scene->game = game;
        if (auto row = player ? player->CarShopConfig() : nullptr) {
            scene->ShowBox(row->PrefabUrl());
        }
        scene->Load();
    }
    auto row = player ? player->CarShopConfig() : nullptr;
    // Without a row the cost label and icon keep what they showed.
    if (!row) {
        return;
    }
    const MoneyNumData price = row->GetCost_BuyCar();
    UITools::setRewardObj(&price, iconCost, labCost, "", false);
}

void UICarShopController::OnBuy(bool checkMoney)
{
    // Holds for the free button as well, since both lead here.
    if (isWaitMes) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    auto player = PlayerOf(game);
    if (!player || !game) {
        return;
    }
    if (checkMoney) {
        const auto row = player->CarShopConfig();
        if (!row) {
            return;
        }
        const MoneyNumData price = row->GetCost_BuyCar();
        // Checked before the parking room, so a player short of money does not get the park-full
        // question.
        if (!player->CheckMoneyEnough(price.id, price.num, true, true)) {
            return;
        }
    }
    const auto park = player->ParkingMapConfig();
    const int32_t owned = player->Cars ? static_cast<int32_t>(player->Cars->size()) : 0;
    // The comparison is strict because the new car needs a place of its own: with 10 places, 9
    // owned cars allow a purchase and 10 lead to the confirmation below. A missing park
    // configuration leads there too.
    if (park && owned < park->CarNum()) {
        // The place is chosen before buying and sent with the request as position and rotation.
        // Without a parking map a default one is sent.
        std::shared_ptr<TransData> place =
            player->ParkingMap ? player->ParkingMap->GetAddNewCarPosAndRot(game) : std::make_shared<TransData>();
        isWaitMes = true;
        engine::Ref<UICarShopController> self(this);
        player->RequestBuyRandomCar(ConfigDataTool::GetGDVecter3(place->pos), ConfigDataTool::GetGDVecter3(place->rot))
            .Then(
                [self](const std::shared_ptr<RespBuyRandomCar>& answer) {
                    UICarShopController* shop = self.Get();
                    if (!shop || !answer) {
                        return;
                    }
                    GameApplication* app = shop->game;
                    // Looked up for the log line alone; the steps below work with the id from the
                    // answer.
                    auto car = app && app->gameData ? app->gameData->GetCarById(answer->CarId) : nullptr;
                    if (car) {
                        ClientTools::DebugLogError("【买车成功】" + answer->CarId + " " + std::to_string(car->TemplateId) +
                                                   car->Config()->GetName());
                    }
                    // This shop's own OnEvent hears the event too but ignores this kind, so the
                    // reveal starts once, from the call at the end.
                    EventManager::GetInstance().SendEvent(IEventType::CarBuySucc, std::any(answer->CarId));
                    if (IMeParkingMapScene* park = IMeParkingMapScene::Find()) {
                        park->BuyCarSucc(answer->CarId);
                    }
                    auto player = PlayerOf(app);
                    // The guide step is saved on the first purchase and skipped once the player
                    // has it.
                    if (player && !player->IsGuideEd(GuideFuncType::CarShop) && app->gameData) {
                        app->gameData->SaveGuideFuncType(static_cast<int32_t>(GuideFuncType::CarShop));
                    }
                    // The request is over but the reveal is not: the mask goes up as the wait flag
                    // drops, and it comes down when the reveal has run or the car cannot be found.
                    UITools::SetActive(shop->maskPanel, true);
                    shop->isWaitMes = false;
                    if (answer->Awards && app && app->awardManager) {
                        AwardManager::Awards awards;
                        for (const auto& [key, award] : *answer->Awards) {
                            awards.push_back(award);
                        }
                        app->awardManager->ShowAwards(awards);
                    }
                    shop->BuyCarSucc(answer->CarId, true);
                },
                [self](std::exception_ptr) {
                    // The flag and mask are reset so that the player can try again; the tip
                    // appears even if the shop is gone.
                    if (UICarShopController* shop = self.Get()) {
                        shop->isWaitMes = false;
                        UITools::SetActive(shop->maskPanel, false);
                    }
                    ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
                });
        return;
    }
    if (game->guiManager) {
        engine::Ref<UICarShopController> self(this);
        GameApplication* app = game;
        // Reached when no place is free. Confirming closes the shop, if it still exists by then.
        auto confirm = std::make_shared<UIConfirmData>("Txt_Tips_CarPLotIsNoEnough", [self, app] {
            if (UICarShopController* shop = self.Get(); shop && app && app->guiManager) {
                app->guiManager->ClosePanel(shop);
            }
        });
        game->guiManager->PushPanel<UIConfirmController>(UIName::UIConfirm, confirm);
    }
}

// isShowAD is true after a purchase and false for a changed car. It is handed to the new-car
// dialog and also decides whether completed tasks are shown.
void UICarShopController::BuyCarSucc(const std::string& carId, bool isShowAD)
{
    if (MusicManager* music = MusicManager::GetInstance()) {
        music->PlaySoundEffect(ConstValueDataProvider::GetInstance().BaseConfig()->Sound_buy_romdomcar, 0.0f, false, 0.5f);
    }
    UICarShopScene* scene = scriptUICarShopScene;
    if (!scene) {
        return;
    }
    auto car = game && game->gameData ? game->gameData->GetCarById(carId) : nullptr;
    // With no such car there is nothing to reveal, so the mask is lifted here instead of in the
    // callback that will never be started.
    if (!car) {
        UITools::SetActive(maskPanel, false);
        return;
    }
    engine::Ref<UICarShopController> self(this);
    // Runs when the scene calls back, which may be after the shop is gone, hence the tested
    // reference. The car is captured as a shared pointer, so it stays alive until then.
    auto reveal = [self, car, isShowAD] {
        UICarShopController* shop = self.Get();
        if (!shop) {
            return;
        }
        if (shop->game && shop->game->guiManager) {
            auto data = std::make_shared<UICarShopGetNewCarData>();
            data->newcar = car;
            data->isShowAD = isShowAD;
            data->closedFunc = VoidDelegate([] {});
            shop->game->guiManager->PushPanel<UICarShopGetNewCarController>(UIName::UICarShopGetNewCar, data);
        }
        if (isShowAD) {
            GameDataManager::GetInstance().ShowTaskChengJiuComplete(shop->game);
        }
        UITools::SetActive(shop->btnClosed, true);
        UITools::SetActive(shop->btnBuy, true);
        UITools::SetActive(shop->maskPanel, false);
    };
    // The scene gets the template id, which names the kind of car, and not the id of the owned
    // one.
    scene->onBuyCarSucc(car->TemplateId, VoidDelegate(reveal));
}

void UICarShopController::OnEvent(IEventType kind, const std::any& payload)
{
    if (kind != IEventType::CarChangedSucc) {
        return;
    }
    // The pointer form of any_cast gives null on a type mismatch, so a payload that is not a
    // std::string is ignored instead of throwing.
    if (const auto* id = std::any_cast<std::string>(&payload)) {
        BuyCarSucc(*id, false);
    }
}

// Opens the level-up dialog unless the shop is at its cap. The dialog gets no callback: a new
// level comes back through the subscription made in OnShow, which redraws the shop.
void UICarShopController::OnLvUp()
{
    auto player = PlayerOf(game);
    if (!player || !game) {
        return;
    }
    if (player->IsCarShopLevelMax()) {
        ClientTools::ShowTips("Txt_Tips_CarShopIsMaxLevel");
        return;
    }
    if (game->guiManager) {
        game->guiManager->PushPanel<UICarShopLevelUpController>(UIName::UICarShopLevelUp,
                                                                std::make_shared<UICarShopLevelUpData>());
    }
}
