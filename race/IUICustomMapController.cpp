/*
 * Shows the shared custom stages in a recycling list and starts the search for a stage code.
 * OnShow copies and sorts the stages, tells the scroll view how many there are and subscribes to
 * the event hub; the scroll view then asks onInitItem to fill each row. A tapped row comes back as
 * an event with its code, which goes the same way as a code typed in the field, through
 * IUICustomMapSearch. OnHide and OnDestroy both end the subscription.
 */
#include "race/IUICustomMapController.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/entities/GDEditorMapList.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "data/entities/GDDynamicConfig.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "net/OrvanManager.h"
#include "race/IUICustomMapItem.h"
#include "race/IUICustomMapSearch.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/SuperScrollView.h"
#include "ui/widgets/UITools.h"

namespace {

constexpr PanelPath kPaths[] = {
    {"Anchor/UITopBar", "UITopBar"},
    {"Anchor/input", "InputField"},
    {"Anchor/btnSearch", "Button"},
    {"Anchor/btnToBianJi", "Button"},
    {"Anchor/scroll", "SuperScrollView"},
    {"Anchor/scroll/item", "IUICustomMapItem"},
};

}  // namespace

std::span<const PanelPath> IUICustomMapController::Paths() { return kPaths; }

void IUICustomMapController::Awake()
{
    engine::GameObject* root = GetGameObject();
    scriptUITopBar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    input = PanelChild<engine::InputField>(root, "Anchor/input");
    btnSearch = PanelChild<engine::Button>(root, "Anchor/btnSearch");
    btnToBianJi = PanelChild<engine::Button>(root, "Anchor/btnToBianJi");
    superScrollView = PanelChild<SuperScrollView>(root, "Anchor/scroll");
    if (auto* b = btnSearch.Get()) {
        UITools::onAddClick(b, [this] { OnBtnSearchClick(); });
    }
    if (auto* b = btnToBianJi.Get()) {
        UITools::onAddClick(b, [this] { OnBtnToBianJiUrlClick(); });
    }
    if (auto* list = superScrollView.Get()) {
        // The scroll view knows only row objects and indexes; this callback connects them to
        // datas.
        list->callFunc = [this](engine::GameObject* row, int index) { onInitItem(row, index); };
    }
}

void IUICustomMapController::OnShow(GameApplication* g, std::shared_ptr<IUICustomMapData>)
{
    game = g;
    // Cleared first, so a show without game data gives an empty list and not the rows of the last
    // one.
    datas.clear();
    if (g && g->gameData) {
        datas = g->gameData->GetCustorMapList();
    }
    // Null entries must go before the sort, whose comparison dereferences both sides. The sort is
    // stable, so stages with an equal Index keep the order they arrived in.
    std::erase(datas, nullptr);
    std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    if (auto* bar = scriptUITopBar.Get()) {
        bar->OnShow(g, this);
    }
    if (auto* list = superScrollView.Get()) {
        // A list shown again starts from its first row.
        list->SetData(static_cast<int>(datas.size()));
    }
    // A second OnShow without an OnHide would otherwise overwrite token_ and leave the first
    // subscription with no way to remove it.
    Unsubscribe();
    token_ = EventManager::GetInstance().AddChangeFunc(this, &IUICustomMapController::OnEvent);
    subscribed_ = true;
}

void IUICustomMapController::OnHide()
{
    if (auto* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
    Unsubscribe();
}

// May be called repeatedly: subscribed_ makes the second call do nothing, as when OnDestroy
// follows OnHide.
void IUICustomMapController::Unsubscribe()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(token_);
        subscribed_ = false;
    }
}

void IUICustomMapController::onInitItem(engine::GameObject* row, int index)
{
    // The row count was given to the scroll view earlier, so the index is checked against the
    // present datas before use.
    if (!row || index < 0 || index >= static_cast<int>(datas.size())) {
        return;
    }
    if (auto* item = row->GetComponent<IUICustomMapItem>()) {
        item->SetData(datas[static_cast<std::size_t>(index)]);
    }
}

void IUICustomMapController::OnEvent(IEventType kind, const std::any& payload)
{
    if (kind != IEventType::New_ClickIUICustorMapItem) {
        return;
    }
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    if (const auto* code = std::any_cast<std::string>(&payload)) {
        IUICustomMapSearch::Search(game, *code);
    }
}

void IUICustomMapController::OnBtnSearchClick()
{
    // A missing input field counts as empty text, which Search answers with its input tip.
    IUICustomMapSearch::Search(game, input ? input->text() : std::string());
}

void IUICustomMapController::OnBtnToBianJiUrlClick()
{
    // A non-null player implies a non-null game, which is why the next check may use game
    // directly.
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player || !game->orvanManager) {
        return;
    }
    auto config = game->orvanManager->GetEntity<GDDynamicConfig>(player->DynamicConfig);
    // The address comes from the server: only a secure web page is opened.
    if (!config || config->EditorUrl.rfind("https://", 0) != 0) {
        engine::LogWarning("editor link: the address is not an https address; not opened");
        return;
    }
    engine::Application::OpenURL(config->EditorUrl);
}

// Money effects aim at the top bar; without one the position is zeroed and false is returned.
bool IUICustomMapController::GetPosition(int itemId, engine::Vector3& position)
{
    if (auto* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    position = engine::Vector3(0.0f);
    return false;
}

void IUICustomMapController::ApplyAward(const GDAward& award)
{
    if (auto* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}
