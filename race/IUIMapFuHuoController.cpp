/*
 * Shows the offer to revive in one of two layouts and passes the choice on. OnShow reads the
 * revive count of the current race to pick the layout, and each button handler first reports its
 * state through sendLog. Reviving runs the caller's delegate, the shop button leads to the car
 * shop, and closing feeds a counter obtained from UIResultController, which may lead to an
 * interstitial.
 */
#include "race/IUIMapFuHuoController.h"

#include <array>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/RaceModel.h"
#include "race/StageAdverts.h"
#include "race/StageFlowScreens.h"
#include "race/UIResultController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr std::array<PanelPath, 8> kPaths = {{
    {"Anchor/labTitle", "Text"},
    {"Anchor/labDesc", "Text"},
    {"Anchor/oneBtns", ""},
    {"Anchor/oneBtns/btnFuHuo", "Button"},
    {"Anchor/twoBtns", ""},
    {"Anchor/twoBtns/btnFuHuo2", "Button"},
    {"Anchor/twoBtns/btnShop", "Button"},
    {"Anchor/btnClosed", "Button"},
}};

// Null if any link from the game to its race is missing; callers then fall back to the plain
// layout or to stage id 0.
std::shared_ptr<RaceModel> CurrentRace(GameApplication* game)
{
    return game && game->gameData && game->gameData->Root ? game->gameData->Root->currentRace : nullptr;
}

}  // namespace

std::span<const PanelPath> IUIMapFuHuoController::Paths() { return kPaths; }

void IUIMapFuHuoController::Awake()
{
    engine::GameObject* root = GetGameObject();
    labTitle = PanelChild<engine::Text>(root, "Anchor/labTitle");
    labDesc = PanelChild<engine::Text>(root, "Anchor/labDesc");
    oneBtns = PanelChildObject(root, "Anchor/oneBtns");
    twoBtns = PanelChildObject(root, "Anchor/twoBtns");
    btnFuHuo = PanelChild<engine::Button>(root, "Anchor/oneBtns/btnFuHuo");
    btnFuHuo2 = PanelChild<engine::Button>(root, "Anchor/twoBtns/btnFuHuo2");
    btnShop = PanelChild<engine::Button>(root, "Anchor/twoBtns/btnShop");
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    UITools::onAddClick(btnFuHuo.Get(), [this] { OnFuHuo(); });
    UITools::onAddClick(btnFuHuo2.Get(), [this] { OnFuHuo(); });
    UITools::onAddClick(btnShop.Get(), [this] { OnShop(); });
    UITools::onAddClick(btnClosed.Get(), [this] { OnClosed(); });
}

void IUIMapFuHuoController::OnShow(GameApplication* g, std::shared_ptr<IUIMapFuHuoData> shown)
{
    game = g;
    data = shown ? std::move(shown) : std::make_shared<IUIMapFuHuoData>();
    auto race = CurrentRace(game);
    const auto& base = ConstValueDataProvider::GetInstance().BaseConfig();
    // With a threshold of 2, a race revived once shows the single button and one revived twice
    // adds the shop. Without a race or config the single-button layout is used.
    const bool withShop = race && base && race->FuHuoTime >= base->ShowBtnShopInUIFuHuo;
    UITools::SetActive(oneBtns.Get(), !withShop);
    UITools::SetActive(twoBtns.Get(), withShop);
    const auto& texts = StringConfDataProvider::GetInstance();
    UITools::setLabelText(labTitle.Get(), texts.GetValue(withShop ? "Txt_IUIMapFuHuo2_Title" : "Txt_IUIMapFuHuo_Title"));
    UITools::setLabelText(labDesc.Get(), texts.GetValue(withShop ? "Txt_IUIMapFuHuo2_Desc" : "Txt_IUIMapFuHuo_Desc"));
}

void IUIMapFuHuoController::sendLog(const std::string& state)
{
    auto race = CurrentRace(game);
    if (game) {
        game->ReportTrace("ResurrectionMap",
                          {{"state", state}, {"mapId", static_cast<int32_t>(race && race->mapData ? race->mapData->Id : 0)}});
    }
}

void IUIMapFuHuoController::OnFuHuo()
{
    sendLog("resurrection");
    auto revive = data ? data->func : VoidDelegate();
    // The delegate runs while this dialog is still open and the close follows, so a delegate that
    // opens or closes panels has to reckon with that order.
    if (revive) {
        revive();
    }
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void IUIMapFuHuoController::OnShop()
{
    sendLog("shop");
    GameApplication* g = game;
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
    }
    StageFlowScreens::OpenCarShop(g);
}

void IUIMapFuHuoController::OnClosed()
{
    sendLog("closed");
    GameApplication* g = game;
    const int32_t mapId = data ? data->mapId : 0;
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
    }
    // Early stages never pace interstitials from this dialog.
    if (mapId < 3) {
        return;
    }
    // Bound by reference, so the changes below reach the shared state and the count carries over
    // between showings.
    auto& pacing = UIResultController::AdPacing();
    pacing.showTimes += 1;
    // Counting from 0, closes on stages 3, 4 and 5 bring showTimes to 1, 2 and 3, so stage 5 gets
    // the interstitial and the count returns to 0. A stage already in levelAdShown gets none, but
    // its closes still count, so the next stage not in the set may get one at once.
    if (pacing.showTimes > 2 && !pacing.levelAdShown.count(mapId)) {
        pacing.showTimes = 0;
        pacing.levelAdShown.insert(mapId);
        UIResultController::PlayInterstitial(g);
    }
}
