/*
 * Fills and drives the bar that a host panel carries: labels, counters, tabs, red dots and the
 * buttons that open or close panels. OnShow stores the game and the host first, because the title,
 * the highlighted tab and the click handlers read them; it then wires the buttons once and listens
 * for change events until OnHide. SetResultData is a second way in that sets no host panel and
 * prepares a delayed gold count from an old total to a new one. Children are looked up by path
 * when they are needed, so the paths must match the tree in the host's template.
 */
#include "ui/screens/UITopBar.h"

#include <charconv>

#include "app/AtlasManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/GDUserInfo.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/IPanel.h"
#include "cars/UITaskData.h"
#include "race/UIChallengeRaceData.h"
#include "ui/framework/UIName.h"
#include "ui/widgets/ButtonScaleEx.h"
#include "ui/widgets/PlayerIcon.h"
#include "ui/widgets/UICarStarItems.h"
#include "ui/widgets/UILabelNumberAnima.h"
#include "ui/widgets/UITools.h"

namespace {

// Folds a missing game, an unset player source and an absent player into one null, so callers have
// a single pointer to test.
std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->playerSource ? game->playerSource() : nullptr;
}

// OpenTab closes the host before it pushes a tab screen only when the host is itself one of these.
const char* const kTabScreens[] = {"UIAchievement", "UITask", "UISeting", "UILog"};

}  // namespace

engine::GameObject* UITopBar::Child(std::string_view path) const
{
    engine::Transform* t = GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

// Without a host panel the name is empty, which matches none of the tab screens.
std::string UITopBar::HostName() const { return iPanel ? iPanel->UIname() : std::string(); }

void UITopBar::Init()
{
    // True means the wiring is already done. OnShow and SetResultData both come through here, and
    // a second pass would register the click handlers again.
    if (isfrist) {
        return;
    }
    isfrist = true;
    engine::GameObject* root = GetGameObject();
    // The handlers capture the bar and read game and iPanel at click time. A bar shown again under
    // another host therefore acts on that host, and Init may run before game is set, as it does in
    // SetResultData.
    UITools::onAddClick(UITools::GetButton(root, "top_right/money1/add"), [this] {
        if (game && game->guiManager) game->guiManager->ShowUIShop(DiamondId);
    });
    UITools::onAddClick(UITools::GetButton(root, "top_right/money2/add"), [this] {
        if (game && game->guiManager) game->guiManager->ShowUIShop(GoldId);
    });
    // Return closes the host by name. With no host, as when only SetResultData has run, the press
    // does nothing.
    UITools::onAddClick(UITools::GetButton(root, "top_left/return/btn_return"), [this] {
        if (game && game->guiManager && iPanel) game->guiManager->ClosePanel(iPanel->UIname());
    });
    UITools::onAddClick(UITools::GetButton(root, "top_right/btn_chengjiu"), [this] { OpenTab("UIAchievement"); });
    UITools::onAddClick(UITools::GetButton(root, "top_right/btn_task"), [this] { OpenTab("UITask"); });
    UITools::onAddClick(UITools::GetButton(root, "top_right/btn_set"), [this] { OpenTab("UISeting"); });
    UITools::onAddClick(UITools::GetButton(root, "top_right/btn_log"), [this] { OpenTab("UILog"); });
    auto& items = ItemDataProvider::GetInstance();
    AtlasManager::GetInstance().AttachImage(UITools::GetImage(root, "top_right/money1/icon"), items.GetIcon(DiamondId), true);
    AtlasManager::GetInstance().AttachImage(UITools::GetImage(root, "top_right/money2/icon"), items.GetIcon(GoldId), true);
}

void UITopBar::PrepareCounters()
{
    // Reuses the animated label already on the text object and adds one only the first time, so
    // repeated shows do not stack components. A missing text object gives null, and the counting
    // steps test for that.
    auto counter = [this](std::string_view path) -> UILabelNumberAnima* {
        engine::GameObject* text = Child(path);
        if (!text) {
            return nullptr;
        }
        auto* label = text->GetComponent<UILabelNumberAnima>();
        return label ? label : text->AddComponent<UILabelNumberAnima>();
    };
    // money2 is gold and money1 is diamonds, the same pairing as the icons and buy buttons in
    // Init.
    gold_ = counter("top_right/money2/Text");
    diamond_ = counter("top_right/money1/Text");
}

void UITopBar::OnShow(GameApplication* g, IPanel* panel)
{
    game = g;
    iPanel = panel;
    Init();
    PrepareCounters();
    // The title key is built from the host's name: a host named UITask looks up Txt_Title_UITask.
    SetTitle(StringConfDataProvider::GetInstance().GetValue("Txt_Title_" + HostName()));
    // The totals are written straight into the texts with no count-up. Without a player the texts
    // keep what they had.
    if (auto player = PlayerOf(game)) {
        UITools::setLabelText(UITools::GetText(GetGameObject(), "top_right/money2/Text"), std::to_string(player->Gold));
        UITools::setLabelText(UITools::GetText(GetGameObject(), "top_right/money1/Text"), std::to_string(player->Diamond));
    }
    ShowRedDots();
    ShowTabs();
    // A second OnShow with no OnHide between them keeps the first subscription. Adding another
    // would overwrite the token that OnHide needs to remove the first.
    if (!subscribed_) {
        subscribed_ = true;
        events_ = EventManager::GetInstance().AddChangeFunc([this](IEventType kind, const std::any&) {
            // Only a new achievement or task, or a claimed reward, refreshes the dots; other
            // events are ignored.
            if (kind == IEventType::NewChengJiu || kind == IEventType::ChengJiuGetRewardSucc ||
                kind == IEventType::NewTask || kind == IEventType::TaskGetRewardSucc) {
                ShowRedDots();
            }
        });
    }
}

void UITopBar::OnHide()
{
    // The flag lets OnDestroy follow a normal hide without removing the same handler twice.
    if (subscribed_) {
        subscribed_ = false;
        EventManager::GetInstance().RemoveChangeFunc(events_);
    }
}

// A host that forgot OnHide must not leave a handler that calls a freed bar.
void UITopBar::OnDestroy() { OnHide(); }

void UITopBar::SetTitle(const std::string& text)
{
    UITools::setLabelText(UITools::GetText(GetGameObject(), "top_left/return/title"), text);
}

void UITopBar::ShowRedDots()
{
    // Without game data the dots stay as they were; they are not cleared.
    if (!game || !game->gameData) {
        return;
    }
    // One dot serves two task types: either type 1 or type 2 is enough to light it.
    UITools::SetActive(Child("top_right/btn_task/red"),
                       game->gameData->ShowTaskRedByType(1) || game->gameData->ShowTaskRedByType(2));
    UITools::SetActive(Child("top_right/btn_chengjiu/red"), game->gameData->ShowAchievementRed());
}

void UITopBar::ShowTabs()
{
    const std::pair<const char*, const char*> tabs[] = {
        {"top_right/btn_task", "UITask"},
        {"top_right/btn_chengjiu", "UIAchievement"},
        {"top_right/btn_set", "UISeting"},
        {"top_right/btn_log", "UILog"},
    };
    const std::string host = HostName();
    for (const auto& [path, screen] : tabs) {
        engine::GameObject* tab = Child(path);
        if (!tab) {
            continue;
        }
        // The host's own tab gets the pressed image and loses its click and press feedback. The
        // other tabs are explicitly enabled again, which matters when the bar is next shown under
        // a different host.
        const bool own = host == screen;
        AtlasManager::GetInstance().AttachImage(tab->GetComponent<engine::Image>(),
                                                own ? "main_btn_7px_pressed" : "main_btn_7px", false);
        if (auto* b = tab->GetComponent<engine::Button>()) b->SetEnabled(!own);
        if (auto* s = tab->GetComponent<ButtonScaleEx>()) s->SetEnabled(!own);
    }
}

void UITopBar::OpenTab(const std::string& tabScreen)
{
    if (!game || !game->guiManager) {
        return;
    }
    const std::string host = HostName();
    // Without this check the loop below would close the current tab screen only for it to be
    // pushed again.
    if (host == tabScreen) {
        return;
    }
    // Tab screens replace one another: pressing the log tab on UITask closes UITask, then pushes
    // UILog. A host outside the list stays open and the tab screen is pushed without closing it.
    for (const char* screen : kTabScreens) {
        if (host == screen) {
            game->guiManager->ClosePanel(host);
            break;
        }
    }
    GUIManager& gui = *game->guiManager;
    // The task and log screens are pushed with a data object, tasks starting on the Day type; the
    // other two are pushed with none.
    if (tabScreen == UIName::UITask) {
        auto data = std::make_shared<UITaskData>();
        data->type = TaskType::Day;
        gui.PushPanel(tabScreen, data);
    } else if (tabScreen == UIName::UILog) {
        gui.PushPanel(tabScreen, std::make_shared<UILogData>());
    } else {
        gui.PushPanel(tabScreen);
    }
}

void UITopBar::ShowPlayerInfo()
{
    // The map part depends on the player and not on the user info, so it is filled before the
    // checks below can return.
    SetMap();
    if (!game || !game->gameData) {
        return;
    }
    auto info = game->gameData->UserInfo();
    if (!info) {
        return;
    }
    // A player's name is shown exactly as typed: a string-table entry of that key when
    // there is one, never as markup or a format.
    if (auto* name = UITools::GetText(GetGameObject(), "top_left/player/player_name")) {
        name->supportRichText = false;
        name->setText(StringConfDataProvider::GetInstance().GetValue(info->Name));
    }
    if (engine::GameObject* icon = Child("top_left/player/player_Icon")) {
        if (auto* avatar = icon->GetComponent<PlayerIcon>()) {
            avatar->SetIcon(info->Img);
        }
    }
}

void UITopBar::SetMap()
{
    auto player = PlayerOf(game);
    auto row = player ? player->ParkingMapConfig() : nullptr;
    // With no player or no map row, the earlier name, stars and width are left in place.
    if (!row) {
        return;
    }
    engine::GameObject* root = GetGameObject();
    auto* name = UITools::GetText(root, "top_left/player/map/map_name");
    UITools::setLabelText(name, row->GetName() + " :");
    // The star component lives on the bar's own object and is reused by later calls.
    auto* stars = GetComponent<UICarStarItems>();
    if (!stars) {
        stars = GetGameObject()->AddComponent<UICarStarItems>();
    }
    auto* star = UITools::GetImage(root, "top_left/player/map/star/map_star/star");
    stars->SetData(row->Star, UITools::GetRectTransform(root, "top_left/player/map/star/map_star"), star);
    const int starWidth = UITools::getWidth(star);
    // Measured after the new name has been set above, since the background must fit that text. The
    // fraction is cut off.
    const int nameWidth = name ? static_cast<int>(name->preferredWidth()) : 0;
    // Each star takes its own width plus 12, and 87 is added once. A name 100 wide with three
    // stars of 20 gives 100 + 3 * 32 + 87 = 283.
    UITools::setWidth(UITools::GetImage(root, "top_left/player/map"), nameWidth + row->Star * (starWidth + 12) + 87);
}

void UITopBar::ShopTopLeft(bool show) { UITools::SetActive(Child("top_left"), show); }

void UITopBar::HideShopShopBtn()
{
    // No method of the bar turns these two buttons back on, so hiding them lasts beyond the next
    // OnShow.
    UITools::SetActive(Child("top_right/money1/add"), false);
    UITools::SetActive(Child("top_right/money2/add"), false);
}

bool UITopBar::GetPosition(int32_t itemId, engine::Vector3& position) const
{
    // Only the two currencies have a counter. For another id, or when the text is missing,
    // position is set to zero and the result is false; test the result, because zero can also be a
    // real position.
    const char* path = itemId == DiamondId ? "top_right/money1/Text" : itemId == GoldId ? "top_right/money2/Text" : nullptr;
    engine::GameObject* text = path ? Child(path) : nullptr;
    if (!text) {
        position = engine::Vector3(0.0f);
        return false;
    }
    position = text->GetTransform()->Position();
    return true;
}

engine::Vector3 UITopBar::GetGoldPosition() const
{
    // This is the icon's place, while GetPosition reports the text's. A missing icon yields zero
    // with no other sign.
    engine::GameObject* icon = Child("top_right/money2/icon");
    return icon ? icon->GetTransform()->Position() : engine::Vector3(0.0f);
}

engine::Vector3 UITopBar::GetDiamondPosition() const
{
    engine::GameObject* icon = Child("top_right/money1/icon");
    return icon ? icon->GetTransform()->Position() : engine::Vector3(0.0f);
}

void UITopBar::ApplyAward(const GDAward& award)
{
    auto player = PlayerOf(game);
    if (!player) {
        return;
    }
    // The host is taken to be two levels up, the parent of the bar's parent. With fewer levels the
    // activity check is skipped and the award goes on to the animated path.
    engine::Transform* up = GetTransform()->Parent();
    engine::Transform* host = up ? up->Parent() : nullptr;
    // Under an inactive host there is no count to watch, so both totals are written at once,
    // whichever item was awarded.
    if (host && !host->GetGameObject()->ActiveInHierarchy()) {
        UITools::setLabelText(UITools::GetText(GetGameObject(), "top_right/money2/Text"), std::to_string(player->Gold));
        UITools::setLabelText(UITools::GetText(GetGameObject(), "top_right/money1/Text"), std::to_string(player->Diamond));
        return;
    }
    UILabelNumberAnima* label = award.ItemId == DiamondId ? diamond_.Get() : award.ItemId == GoldId ? gold_.Get() : nullptr;
    if (!label) {
        return;
    }
    // The target is the player's total, not the award's own amount, so the player must already
    // hold the award when this is called.
    const int64_t amount = award.ItemId == DiamondId ? player->Diamond : player->Gold;
    const int32_t target = static_cast<int32_t>(amount);
    const int32_t shown = label->GetCurNum();
    // The count starts from the number on the label. Going from 100 to 150 is animated, while a
    // drop from 150 to 100 is written directly.
    if (shown <= target) {
        label->SetAnima(shown, target, 1.0f);
        label->BeginAnima();
    } else {
        label->SetLab(std::to_string(target));
    }
}

void UITopBar::SetResultData(GameApplication* g, int32_t diamond, int64_t oldGold, int64_t newGold,
                             engine::GameObject* reward)
{
    Init();
    PrepareCounters();
    game = g;
    _rewardObj = reward;
    UITools::SetActive(reward, true);
    UITools::setLabelText(UITools::GetText(GetGameObject(), "top_right/money1/Text"), std::to_string(diamond));
    UITools::setLabelText(UITools::GetText(GetGameObject(), "top_right/money2/Text"), std::to_string(oldGold));
    if (gold_) {
        // This only sets the range; DelayedGoldCount starts the run, leaving the old total on view
        // for half a second.
        gold_->SetAnima(oldGold, newGold, 1.0f);
    }
    // Stops a count still waiting from an earlier call, so that it cannot start the label early
    // with the new range.
    countTask_.Stop();
    // The delayed count is started only while the bar is enabled and active in the hierarchy.
    if (Enabled() && GetGameObject()->ActiveInHierarchy()) {
        countTask_ = StartCoroutine(DelayedGoldCount());
    }
}

engine::Task UITopBar::DelayedGoldCount()
{
    co_await engine::WaitForSeconds(0.5f);
    // Tested after the wait, because the label may have gone during that half second.
    if (gold_) {
        gold_->BeginAnima();
    }
}
