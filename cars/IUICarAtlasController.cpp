/*
 * Shows a scrolling list of cars with an owned/total counter, either for the whole collection or
 * for one shop's cars. Awake finds the widgets, OnShow picks the mode from the show data and calls
 * FillRows, and the rows draw themselves through IUICarAtlasItem. A null carShopConf means the
 * whole collection, and that one test decides the title, the shop button, the source of the ids
 * and whether rows react to taps. While shown, the panel listens for a successful car selection
 * and lets its rows redraw their selected frames.
 */
#include "cars/IUICarAtlasController.h"

#include "app/GameApplication.h"
#include "cars/IUICarAtlasItem.h"
#include "cars/IUICarShopController.h"
#include "cars/ProgressionScreens.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDCarAtlas.h"
#include "data/entities/GDPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UIName.h"
#include "ui/widgets/UITools.h"

const std::array<BoundPath, 7>& IUICarAtlasController::Paths()
{
    // Awake reads these entries by position, so a new path must not shift the existing ones unless
    // the indexes there change too.
    static const std::array<BoundPath, 7> paths = {{
        {"Anchor/UITopBar", HasComponent<UITopBar>},
        {"Anchor/btnClosed", HasComponent<engine::Button>},
        {"Anchor/labNum", HasComponent<engine::Text>},
        {"Anchor/btnShop", HasComponent<engine::Button>},
        {"Anchor/scroll/content/item", HasComponent<IUICarAtlasItem>},
        {"Anchor/scroll/content", AnyObject},
        {"Anchor/UITopBar/top_left/return/title", HasComponent<engine::Text>},
    }};
    return paths;
}

void IUICarAtlasController::Awake()
{
    engine::GameObject* root = GetGameObject();
    const auto& p = Paths();
    if (engine::GameObject* bar = progression::ChildObject(root, p[0].path)) {
        _UITopbar = bar->GetComponent<UITopBar>();
    }
    btnClosed = progression::Child<engine::Button>(root, p[1].path);
    labNum = progression::Child<engine::Text>(root, p[2].path);
    btnShop = progression::Child<engine::Button>(root, p[3].path);
    item = progression::ChildObject(root, p[4].path);
    parent = progression::ChildObject(root, p[5].path);
    // The handler is set before OnShow has supplied a game, so it reads and checks the member at
    // the time of the click.
    UITools::onAddClick(btnClosed, [this] {
        if (game && game->guiManager) {
            game->guiManager->ClosePanel(this);
        }
    });
    UITools::onAddClick(btnShop, [this] { OnShopClick(); });
    // This object is the pattern that FillRows hands to GetOneCached for its rows; it is not a car
    // itself and stays hidden.
    UITools::SetActive(item, false);
}

void IUICarAtlasController::OnShow(GameApplication* g, std::shared_ptr<IUICarAtlasData> data)
{
    UITools::SetCachedItemHide(&_items);
    game = g;
    // Null data becomes a default object with no shop row, so the panel falls back to the whole
    // collection.
    showData = data ? data : std::make_shared<IUICarAtlasData>();
    if (UITopBar* bar = _UITopbar.Get()) {
        bar->OnShow(g, this);
    }
    if (UITopBar* bar = _UITopbar.Get()) {
        bar->SetTitle(showData->carShopConf ? showData->carShopConf->GetName() : progression::Text("Txt_Title_IUICarAtlas"));
    }
    UITools::SetActive(btnShop, !showData->carShopConf);
    FillRows();
    // Showing the panel again without hiding it must not subscribe twice: the second token would
    // overwrite the first, and the first handler could no longer be removed.
    if (!subscribed_) {
        events_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any&) {
            if (kind != IEventType::New_SelectCarSucc) {
                return;
            }
            for (auto& row : _items) {
                if (auto* r = row ? row->GetComponent<IUICarAtlasItem>() : nullptr) {
                    r->showSelect();
                }
            }
        });
        subscribed_ = true;
    }
}

void IUICarAtlasController::OnHide()
{
    if (UITopBar* bar = _UITopbar.Get()) {
        bar->OnHide();
    }
    Unsubscribe();
}

void IUICarAtlasController::FillRows()
{
    ++rebuilds;
    // Rows of an earlier, longer list would otherwise stay visible below the new ones.
    UITools::SetCachedItemHide(&_items);
    int owned = 0;
    int total = 0;
    auto player = game && game->playerSource ? game->playerSource() : nullptr;
    if (parent && item && player) {
        const bool whole = !showData->carShopConf;
        std::vector<int32_t> ids;
        if (!whole) {
            ids = showData->carShopConf->ContainCars;
        } else if (auto base = ConstValueDataProvider::GetInstance().BaseConfig()) {
            ids = base->CarIndex;
        }
        std::vector<int32_t> have;
        std::vector<int32_t> others;
        for (int32_t id : ids) {
            // A car counts as owned only if its entry exists and is true; a missing map, a missing
            // id or a false value puts it in others. With ids 3, 5, 8 and only 5 set to true, have
            // is {5} and others is {3, 8}, so the rows run 5, 3, 8 and the label reads "1/3".
            // Within each group the configured order is kept.
            const bool* v = player->CarAtlas && player->CarAtlas->UnlockedCars ? player->CarAtlas->UnlockedCars->Find(id) : nullptr;
            (v && *v ? have : others).push_back(id);
        }
        for (int32_t id : have) {
            if (engine::GameObject* go = UITools::GetOneCached(&_items, parent, item)) {
                auto* row = go->GetComponent<IUICarAtlasItem>();
                // Must be set before SetData, which reaches the player through the row's game.
                row->game = game;
                row->SetData(id, true, true, whole);
                ++owned;
                ++total;
            }
        }
        for (int32_t id : others) {
            if (engine::GameObject* go = UITools::GetOneCached(&_items, parent, item)) {
                auto* row = go->GetComponent<IUICarAtlasItem>();
                row->game = game;
                row->SetData(id, false, false, whole);
                ++total;
            }
        }
    }
    // The counts follow the rows really obtained, so without a player the label reads "0/0".
    UITools::setLabelText(labNum, std::to_string(owned) + "/" + std::to_string(total));
}

void IUICarAtlasController::OnShopClick()
{
    if (!game || !game->guiManager) {
        return;
    }
    // Taken before closing, so the push below reads no member of a panel that may already have
    // been torn down.
    GUIManager* gui = game->guiManager;
    gui->ClosePanel(this);
    gui->PushPanel<IUICarShopController>(UIName::IUICarShop, std::make_shared<IUICarShopData>());
}

void IUICarAtlasController::Unsubscribe()
{
    // Both OnHide and OnDestroy come here; the flag turns the second call into a no-op and keeps a
    // used token from being removed again.
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(events_);
        subscribed_ = false;
    }
}
