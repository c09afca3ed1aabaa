/*
 * Shows whether a custom-stage race was won or lost and leads the player out of it. OnShow boils
 * the end reason down to one win flag, and the sound, effect, text and visible button all follow
 * from it. On a win PlayWin starts the first clip, whose completion sets a flag that Update turns
 * into the second clip. Close and shop leave through LeaveRace at once, while retry leaves only
 * when the reloaded stage is ready to be entered. OnHide passes the end on to the closed callback,
 * once per showing.
 */
#include "race/IUIEditStageResultController.h"

#include "app/AssetsManager.h"
#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/MusicManager.h"
#include "app/RootModel.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDEditorMap.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetKinds.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "race/IUICustomMapSearch.h"
#include "race/RaceModel.h"
#include "ui/framework/GUIManager.h"
#include "cars/IUICarShopData.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake looks the children up by the same paths, written out again there, so a renamed child has
// to be changed in both places.
constexpr PanelPath kPaths[] = {
    {"Anchor/UITopBar", "UITopBar"},
    {"Anchor/labName", "Text"},
    {"Anchor/labResult", "Text"},
    {"Anchor/effect", "SkeletonAnimation"},
    {"Anchor/btnClosed", "Button"},
    {"Anchor/btnShop", "Button"},
    {"Anchor/btnSuccContinue", "Button"},
    {"Anchor/btnFailContinue", "Button"},
};

// An empty name is skipped; that is what OnShow passes when there is no config row.
void PlaySound(const std::string& name)
{
    if (auto* music = MusicManager::GetInstance(); music && !name.empty()) {
        music->PlaySoundEffect(name, 0.0f, false, 0.5f);
    }
}

// Takes components only and switches the object they sit on; an empty reference is skipped.
template <typename C>
void Show(const engine::Ref<C>& c, bool active)
{
    if (auto* o = c.Get()) {
        o->GetGameObject()->SetActive(active);
    }
}

}  // namespace

std::span<const PanelPath> IUIEditStageResultController::Paths() { return kPaths; }

void IUIEditStageResultController::Awake()
{
    engine::GameObject* root = GetGameObject();
    scriptUITopBar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    labName = PanelChild<engine::Text>(root, "Anchor/labName");
    labResult = PanelChild<engine::Text>(root, "Anchor/labResult");
    effect = PanelChild<engine::SkeletonAnimation>(root, "Anchor/effect");
    btnClosed = PanelChild<engine::Button>(root, "Anchor/btnClosed");
    btnShop = PanelChild<engine::Button>(root, "Anchor/btnShop");
    btnSuccContinue = PanelChild<engine::Button>(root, "Anchor/btnSuccContinue");
    btnFailContinue = PanelChild<engine::Button>(root, "Anchor/btnFailContinue");
    UITools::onAddClick(btnClosed.Get(), [this] { OnBtnClosed(); });
    UITools::onAddClick(btnShop.Get(), [this] { OnBtnShop(); });
    // The names of the two continue buttons do not tell what they do: the success one likes the
    // stage, the failure one loads it again.
    UITools::onAddClick(btnSuccContinue.Get(), [this] { OnBtnLike(); });
    UITools::onAddClick(btnFailContinue.Get(), [this] { OnBtnRetry(); });
}

void IUIEditStageResultController::OnShow(GameApplication* g, std::shared_ptr<IUIEditStageResultData> data)
{
    game = g;
    showData = std::move(data);
    // Arms OnHide again, so a screen that is shown a second time also runs its closed callback.
    hidden_ = false;
    if (auto* bar = scriptUITopBar.Get()) {
        bar->OnShow(g, this);
    }
    auto race = g && g->gameData && g->gameData->Root ? g->gameData->Root->currentRace : nullptr;
    if (auto* t = labName.Get()) {
        // Without a race or model row the name is set to blank, so no name from an earlier showing
        // stays behind.
        t->setText(race && race->editModelConf ? StringConfDataProvider::GetInstance().GetValue(race->editModelConf->Name)
                                               : std::string());
    }
    const BaseConfig* c = ConstValueDataProvider::GetInstance().BaseConfig().get();
    // Anything but Completed counts as a loss, and so does a missing data object.
    const bool won = showData && showData->reason == static_cast<int32_t>(RaceEndReason::Completed);
    // Hidden for both results first, so an effect left on by an earlier win cannot show over a
    // loss; PlayWin switches it on again.
    Show(effect, false);
    if (won) {
        PlaySound(c ? c->Sound_game_win : std::string());
        PlayWin();
    } else {
        PlaySound(c ? c->Sound_game_lose : std::string());
    }
    if (auto* t = labResult.Get()) {
        t->setText(UITools::GetColorStr(StringConfDataProvider::GetInstance().GetValue(won ? "Txt_GameWin" : "Txt_GameLose"),
                                        won ? "FFA439" : "9E9E9E"));
    }
    Show(btnSuccContinue, won);
    Show(btnFailContinue, !won);
}

void IUIEditStageResultController::PlayWin()
{
    engine::SkeletonAnimation* anim = effect.Get();
    if (!anim) {
        return;
    }
    anim->GetGameObject()->SetActive(true);
    // Played once, without looping, on track 1. Update sets "stand" on the same track, so it takes
    // the place of "come" instead of mixing with it.
    auto entry = anim->AnimationState.SetAnimation(1, "come", false);
    if (!entry) {
        return;
    }
    // The completion handler is running while it fires: the next clip starts on the next frame.
    engine::Ref<IUIEditStageResultController> self(this);
    // The handler holds a reference instead of a bare this, so a screen that is gone when the clip
    // ends is skipped.
    entry->Complete = [self](engine::SkeletonTrackEntry&) {
        if (auto* screen = self.Get()) {
            screen->standNext_ = true;
        }
    };
}

void IUIEditStageResultController::Update()
{
    if (!standNext_) {
        return;
    }
    // Cleared before the clip is set, so each completion starts "stand" once and not on every
    // frame.
    standNext_ = false;
    if (auto* anim = effect.Get()) {
        anim->AnimationState.SetAnimation(1, "stand", false);
    }
}

void IUIEditStageResultController::OnHide()
{
    if (hidden_) {
        return;
    }
    // Set before any call goes out, so a callback that hides this screen again returns at the test
    // above.
    hidden_ = true;
    if (auto* bar = scriptUITopBar.Get()) {
        bar->OnHide();
    }
    if (showData && showData->closedFun) {
        // The copy keeps the function alive while it runs, even if it leads to showData being
        // replaced or released.
        auto closed = showData->closedFun;
        closed();
    }
}

// Static, with the game passed in, so nothing is read from the screen once it has been closed.
// Both panels are closed before EndRace, while the race they show is still the current one.
void IUIEditStageResultController::LeaveRace(GameApplication* game, IPanel* self)
{
    if (!game || !game->guiManager) {
        return;
    }
    game->guiManager->ClosePanel(self);
    game->guiManager->ClosePanel("IUIEditStageRacePanel");
    if (game->gameData && game->gameData->Root) {
        game->gameData->Root->EndRace();
    }
}

void IUIEditStageResultController::OnBtnClosed() { LeaveRace(game, this); }

void IUIEditStageResultController::OnBtnShop()
{
    // Copied first because LeaveRace closes this screen, and the shop is opened after that.
    GameApplication* g = game;
    LeaveRace(g, this);
    if (g && g->guiManager) {
        g->guiManager->PushPanel("IUICarShop", std::make_shared<IUICarShopData>());
    }
}

// No answer is waited for: the tip follows the trace directly, and it also appears without a game.
void IUIEditStageResultController::OnBtnLike()
{
    if (game) {
        game->ReportTrace("map_like", {{"version", engine::Application::Version()},
                                       {"mapCodeId", GameDataManager::GetInstance().searchMaCode}});
    }
    ClientTools::ShowTips("Txt_IUIEditStageResult_LikeSucc");
}

void IUIEditStageResultController::OnBtnRetry()
{
    // The stage to load again is the stored map; without one there is no code to send and the tap
    // does nothing.
    auto map = GameDataManager::GetInstance().GDEditorMap;
    if (!map) {
        return;
    }
    GameApplication* g = game;
    engine::Ref<IUIEditStageResultController> self(this);
    // This screen stays open while the request runs, because leaving happens only in the callback.
    // A refused or failed load therefore keeps the result and its buttons in place.
    IUICustomMapSearch::Retry(g, map->Code, [g, self] {
        if (auto* screen = self.Get()) {
            LeaveRace(g, screen);
        } else if (g && g->guiManager) {
            // The result screen is already gone here, but the old race panel and race must still
            // be cleared before the new race starts, or the two would overlap.
            g->guiManager->ClosePanel("IUIEditStageRacePanel");
            if (g->gameData && g->gameData->Root) {
                g->gameData->Root->EndRace();
            }
        }
    });
}

bool IUIEditStageResultController::GetPosition(int itemId, engine::Vector3& position)
{
    if (auto* bar = scriptUITopBar.Get()) {
        return bar->GetPosition(itemId, position);
    }
    // Written even without a bar, so the caller gets a defined value; the false return says that
    // it is no real place.
    position = engine::Vector3(0.0f);
    return false;
}

void IUIEditStageResultController::ApplyAward(const GDAward& award)
{
    if (auto* bar = scriptUITopBar.Get()) {
        bar->ApplyAward(award);
    }
}
