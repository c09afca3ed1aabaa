/*
 * Shows the start screen's two tabs: a stage browser with a turning backdrop, and a search for a
 * challenge opponent. OnShow resets the tab type, picks the furthest playable stage and turns a
 * tab on; the tab handlers lead to SetType, which shows one tab's objects and, for stages, calls
 * SetMap. SetMap creates the render texture behind the picture, replacing it for each stage shown,
 * and OnHide or OnDestroy releases it. Slow replies return through an engine::Ref, since the
 * screen may have closed meanwhile.
 */
#include "race/UIStartController.h"

#include <array>

#include "app/GameApplication.h"
#include "app/GameData.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/UIChallengeRaceData.h"
#include "race/StageFlowScreens.h"
#include "race/UIStartMapScene.h"
#include "ui/framework/AwardManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/screens/UILoginController.h"
#include "ui/screens/UITopBar.h"
#include "ui/widgets/UITabEx.h"
#include "ui/widgets/UITools.h"

namespace {

// Awake repeats these paths as literals, so a renamed child has to change in both places.
constexpr std::array<PanelPath, 22> kPaths = {{
    {"Anchor/UITopBar", "UITopBar"},
    {"Anchor/btnStop", "Button"},
    {"Anchor/btn1", "UITabEx"},
    {"Anchor/btn1/effectBtn1", ""},
    {"Anchor/btn2", "UITabEx"},
    {"Anchor/btn2/effectBtn2", ""},
    {"Anchor/rectMap", ""},
    {"Anchor/rectMap/labMapName", "Text"},
    {"Anchor/rectMap/imgMapLock", ""},
    {"Anchor/rectMap/btnLeft", "Button"},
    {"Anchor/rectMap/btnRight", "Button"},
    {"Anchor/rectMap/btnPlayMap", "Button"},
    {"Anchor/rectMap/btnPlayMapGray", "Button"},
    {"Anchor/rectMap/rawimageMap", "RawImage"},
    {"Anchor/rectChallenge", ""},
    {"Anchor/rectChallenge/btnSearchPlayer", "Button"},
    {"Anchor/rectChallenge/btnSearchPlayer/effectBtnSearchPlayer", ""},
    {"Anchor/rectChallenge/labCostTiaoZhan", "Text"},
    {"Anchor/rectChallenge/rawimageChallenge", "RawImage"},
    {"Scene", "UIStartMapScene"},
    {"Scene/CameraContainer", ""},
    {"Scene/CameraContainer/CameraPH", "CameraPlaceHolder"},
}};

std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Player() : nullptr;
}

int32_t SelectedCarId(GameApplication* game)
{
    auto player = PlayerOf(game);
    return player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
}

}  // namespace

std::span<const PanelPath> UIStartController::Paths() { return kPaths; }

void UIStartController::Awake()
{
    engine::GameObject* root = GetGameObject();
    scriptUITopBar = PanelChild<UITopBar>(root, "Anchor/UITopBar");
    btnStop = PanelChild<engine::Button>(root, "Anchor/btnStop");
    btn1 = PanelChild<UITabEx>(root, "Anchor/btn1");
    effectBtn1 = PanelChildObject(root, "Anchor/btn1/effectBtn1");
    btn2 = PanelChild<UITabEx>(root, "Anchor/btn2");
    effectBtn2 = PanelChildObject(root, "Anchor/btn2/effectBtn2");
    rectMap = PanelChildObject(root, "Anchor/rectMap");
    labMapName = PanelChild<engine::Text>(root, "Anchor/rectMap/labMapName");
    imgMapLock = PanelChildObject(root, "Anchor/rectMap/imgMapLock");
    btnLeft = PanelChild<engine::Button>(root, "Anchor/rectMap/btnLeft");
    btnRight = PanelChild<engine::Button>(root, "Anchor/rectMap/btnRight");
    btnPlayMap = PanelChild<engine::Button>(root, "Anchor/rectMap/btnPlayMap");
    btnPlayMapGray = PanelChild<engine::Button>(root, "Anchor/rectMap/btnPlayMapGray");
    rawimageMap = PanelChild<engine::RawImage>(root, "Anchor/rectMap/rawimageMap");
    rectChallenge = PanelChildObject(root, "Anchor/rectChallenge");
    btnSearchPlayer = PanelChild<engine::Button>(root, "Anchor/rectChallenge/btnSearchPlayer");
    effectBtnSearchPlayer = PanelChildObject(root, "Anchor/rectChallenge/btnSearchPlayer/effectBtnSearchPlayer");
    labCostTiaoZhan = PanelChild<engine::Text>(root, "Anchor/rectChallenge/labCostTiaoZhan");
    rawimageChallenge = PanelChild<engine::RawImage>(root, "Anchor/rectChallenge/rawimageChallenge");
    sceneRoot = PanelChildObject(root, "Scene");
    scriptUIMapSceneUIStart = PanelChild<UIStartMapScene>(root, "Scene");
    if (auto* container = PanelChildObject(root, "Scene/CameraContainer")) {
        CameraContainer = container->GetTransform();
    }
    CameraPH = PanelChild<CameraPlaceHolder>(root, "Scene/CameraContainer/CameraPH");

    if (btn1) {
        btn1->OnClickHandler = [this] { SetType(UIStartType::Map); };
    }
    if (btn2) {
        btn2->OnClickHandler = [this] { SetType(UIStartType::Pvp); };
    }
    UITools::onAddClick(btnLeft.Get(), [this] { OnBtnLeftClick(); });
    UITools::onAddClick(btnRight.Get(), [this] { OnBtnRightClick(); });
    UITools::onAddClick(btnPlayMap.Get(), [this] { OnBtnPlayMapClick(); });
    // The grey start button of a locked stage does nothing.
    UITools::onAddClick(btnSearchPlayer.Get(), [this] { OnBtnSearchPlayerClick(); });
    UITools::onAddClick(btnStop.Get(), [this] { OnBtnStopClick(); });
}

// Covers a destroy that no OnHide came before. After an OnHide both calls find nothing to do,
// thanks to subscribed_ and the null mapTexture.
void UIStartController::OnDestroy()
{
    Unsubscribe();
    ReleaseMapTexture();
}

void UIStartController::OnShow(GameApplication* g, std::shared_ptr<UIStartData> data)
{
    // Must come before a tab is set: with curUIType left from the last showing, SetType would
    // return early for the same tab and not load the stage.
    Clear();
    game = g;
    if (scriptUITopBar) {
        scriptUITopBar->OnShow(game, this);
    }
    auto player = PlayerOf(game);
    // Set before a tab turns on, because SetType shows whatever curMapData holds.
    curMapData = player ? MapDataProvider::GetInstance().GetDataById(player->CurCanPlayMapId()) : nullptr;
    // Taken once per showing, so the price on the label is the same one OnBtnSearchPlayerClick
    // checks against the player's money.
    costSearchPlayer = player && player->ParkingMap ? player->ParkingMap->costSearchPlayer() : MoneyNumData();
    if (scriptUIMapSceneUIStart) {
        scriptUIMapSceneUIStart->LoadLight(game, LightPath);
    }
    UITools::setLabelText(labCostTiaoZhan.Get(), std::to_string(costSearchPlayer.num));

    // Until the Map guide is done the second tab stays hidden and a requested Pvp type is ignored.
    // Once it is done, null data still means the first tab.
    const bool mapGuideDone = player && player->IsGuideEd(GuideFuncType::Map);
    UITools::SetActive(btn2.Get(), mapGuideDone);
    if (mapGuideDone) {
        SetGuideEffects();
        UITabEx* tab = data && data->type == UIStartType::Pvp ? btn2.Get() : btn1.Get();
        if (tab) {
            tab->Set(true);
        }
    } else {
        UITools::SetActive(effectBtn1.Get(), false);
        UITools::SetActive(effectBtn2.Get(), false);
        UITools::SetActive(effectBtnSearchPlayer.Get(), false);
        if (btn1) {
            btn1->Set(true);
        }
    }
    if (scriptUITopBar) {
        scriptUITopBar->ShopTopLeft(mapGuideDone);
    }
    // OnShow can run again without an OnHide; the flag keeps the handler from being registered
    // twice.
    if (!subscribed_) {
        EventManager::GetInstance().AddChangeFunc(this, &UIStartController::OnEventChanged);
        subscribed_ = true;
    }
}

void UIStartController::OnHide()
{
    if (scriptUITopBar) {
        scriptUITopBar->OnHide();
    }
    if (scriptUIMapSceneUIStart) {
        scriptUIMapSceneUIStart->OnHide();
    }
    Unsubscribe();
    // The last stage picture has no viewer once the screen is gone.
    ReleaseMapTexture();
    Clear();
}

// Resetting the type makes the next tab selection count as a change; resetting isWaitMes lets a
// new search start even if an old reply never came.
void UIStartController::Clear()
{
    curUIType = UIStartType::unkown;
    isWaitMes = false;
}

void UIStartController::Unsubscribe()
{
    if (subscribed_) {
        EventManager::GetInstance().RemoveChangeFunc(this, &UIStartController::OnEventChanged);
        subscribed_ = false;
    }
}

// Also called when a guide ends, so the hints follow the player's progress while the screen is
// open.
void UIStartController::SetGuideEffects()
{
    auto player = PlayerOf(game);
    UITools::SetActive(effectBtn1.Get(), player && player->IsShowSecondMapGuide());
    const bool challengeGuide = player && player->IsShowhallengeGuide();
    UITools::SetActive(effectBtn2.Get(), challengeGuide);
    UITools::SetActive(effectBtnSearchPlayer.Get(), challengeGuide);
}

bool UIStartController::GetPosition(int itemId, engine::Vector3& position)
{
    if (!scriptUITopBar) {
        position = engine::Vector3(0.0f);
        return false;
    }
    return scriptUITopBar->GetPosition(itemId, position);
}

void UIStartController::ApplyAward(const GDAward& award)
{
    if (scriptUITopBar) {
        scriptUITopBar->ApplyAward(award);
    }
}

void UIStartController::Update()
{
    if (CameraContainer) {
        // Scaling by the frame time makes speed a rate per second, independent of the frame rate;
        // the turn is about the world's vertical axis.
        CameraContainer->Rotate({0.0f, speed * engine::Time::DeltaTime(), 0.0f}, engine::Space::World);
    }
}

void UIStartController::SetType(UIStartType type)
{
    // Choosing the open tab again does nothing, which saves a new texture and another stage load.
    if (type == curUIType) {
        return;
    }
    curUIType = type;
    const bool map = type == UIStartType::Map;
    UITools::SetActive(rectMap.Get(), map);
    UITools::SetActive(sceneRoot.Get(), map);
    UITools::SetActive(rectChallenge.Get(), type == UIStartType::Pvp);
    if (map) {
        SetMap(curMapData);
    }
    EventManager::GetInstance().SendEvent(IEventType::PanelOpen, std::string("UIStartTiaoZhan"));
}

void UIStartController::SetMap(std::shared_ptr<Maps> map)
{
    curMapData = map;
    UITools::setLabelText(labMapName.Get(), map ? map->GetName() : std::string());
    auto player = PlayerOf(game);
    // Stage ids are compared as an order: with CurCanPlayMapId 5, stage 5 can be played and stage
    // 6 is locked. Having no map or no player also counts as locked.
    const bool locked = !map || !player || player->CurCanPlayMapId() < map->Id;
    UITools::SetActive(imgMapLock.Get(), locked);
    UITools::SetActive(btnPlayMapGray.Get(), locked);
    UITools::SetActive(btnPlayMap.Get(), !locked);
    // With no map, the label and buttons are already in their locked state; the previous picture
    // is left in place.
    if (!map) {
        return;
    }
    if (scriptUIMapSceneUIStart) {
        // The backdrop needs the stage's and the car's templates; they load once and stay cached.
        engine::Ref<UIStartController> self(this);
        // Loading may end after the player has paged on or left. The callback compares curMapData
        // with the map it was started for, so a late result can't replace a newer stage's
        // backdrop.
        StageFlowScreens::LoadStage(game, map, SelectedCarId(game), [self, map](bool loaded) {
            UIStartController* screen = self.Get();
            if (screen && loaded && screen->curMapData == map && screen->scriptUIMapSceneUIStart) {
                screen->scriptUIMapSceneUIStart->LoadMap(screen->game, map);
            }
        });
    }
    // Each stage shown gets its own picture; the one before has no viewer left, so it goes.
    ReleaseMapTexture();
    // The main camera draws into this texture and the raw image shows it, so both have to be
    // pointed at the new one. The old one is released first, because ReleaseMapTexture works on
    // mapTexture and this assignment would lose it.
    mapTexture = std::make_shared<engine::RenderTexture>(TextureWidth, TextureHeight, TextureDepth);
    mapTexture->Create();
    if (engine::GameObject* main = engine::GameObject::Find("MainCamera")) {
        if (auto* camera = main->GetComponent<engine::Camera>()) {
            camera->targetTexture = mapTexture;
        }
    }
    if (engine::RawImage* image = rawimageMap.Get()) {
        image->texture = mapTexture;
    }
}

void UIStartController::ReleaseMapTexture()
{
    if (!mapTexture) {
        return;
    }
    mapTexture->Release();
    if (engine::GameObject* main = engine::GameObject::Find("MainCamera")) {
        // Detached only if the camera still targets this texture, so a target set by other code is
        // left alone.
        if (auto* camera = main->GetComponent<engine::Camera>(); camera && camera->targetTexture == mapTexture) {
            camera->targetTexture = nullptr;
        }
    }
    if (engine::RawImage* image = rawimageMap.Get(); image && image->texture == mapTexture) {
        image->texture = nullptr;
    }
    // Null marks the texture as released, so a second call returns at once.
    mapTexture = nullptr;
}

// A stage with no row for its PreId stays as it is, so paging stops at the first stage.
void UIStartController::OnBtnLeftClick()
{
    if (curMapData) {
        if (auto row = MapDataProvider::GetInstance().GetDataById(curMapData->PreId)) {
            SetMap(row);
        }
    }
}

// Paging isn't limited to playable stages: locked ones are shown with the lock and the grey
// button.
void UIStartController::OnBtnRightClick()
{
    if (curMapData) {
        if (auto row = MapDataProvider::GetInstance().GetDataById(curMapData->NextId)) {
            SetMap(row);
        }
    }
}

void UIStartController::OnBtnPlayMapClick()
{
    GameApplication* g = game;
    auto map = curMapData;
    auto player = PlayerOf(g);
    // The lock is checked again here, not left to the button's visibility. The application, map
    // and car are read before ClosePanel(this), which may destroy the screen.
    if (!g || !g->guiManager || !map || !player || player->CurCanPlayMapId() < map->Id) {
        return;
    }
    const int32_t carId = SelectedCarId(g);
    g->guiManager->ClosePanel(this);
    StageFlowScreens::StartStageRace(g, map, carId);
}

void UIStartController::OnBtnSearchPlayerClick()
{
    GameApplication* g = game;
    auto player = PlayerOf(g);
    if (!g || !g->guiManager || !player) {
        return;
    }
    // Once the ChallengeSucc guide is done, a player with no authorized platform is sent to the
    // login screen; before that, searching works without one.
    if (player->IsGuideEd(GuideFuncType::ChallengeSucc) && player->AuthorizedPlatform == EMPlatform::None) {
        g->guiManager->PushPanel<UILoginController>("UILogin", std::make_shared<UILoginData>());
        return;
    }
    if (isWaitMes) {
        g->guiManager->ShowTips("Txt_Tips_WaitServerMes");
        return;
    }
    if (!player->CheckMoneyEnough(costSearchPlayer.id, costSearchPlayer.num, true, true)) {
        return;
    }
    // Set before the request so that another press gets a tip, not a second search; the success
    // and failure handlers both clear it.
    isWaitMes = true;
    engine::Ref<UIStartController> self(this);
    player->RequestSearchChallengeTarget().Then(
        [self, g](const auto& resp) {
            // The reply is handled even if the screen has closed: awards and the challenge screen
            // still follow, and only the flag and ClosePanel need the screen. The bare g has to
            // outlive the request.
            UIStartController* screen = self.Get();
            if (screen) {
                screen->isWaitMes = false;
            }
            // An empty reply ends quietly, after the flag is cleared, so the player can search
            // again.
            if (!resp || !g->guiManager) {
                return;
            }
            if (g->awardManager && resp->Awards) {
                AwardManager::Awards list;
                for (const auto& [id, award] : *resp->Awards) {
                    if (award) {
                        list.push_back(award);
                    }
                }
                g->awardManager->ShowAwards(list);
            }
            auto data = std::make_shared<UIChallengeData>();
            data->ChallengeAddress = resp->ChallengeAddress;
            data->ChallengeId = resp->ChallengeId;
            if (screen) {
                g->guiManager->ClosePanel(screen);
            }
            GUIManager::PushPanelOn(g, "UIChallenge", std::move(data));
        },
        [self, g](std::exception_ptr) {
            if (UIStartController* screen = self.Get()) {
                screen->isWaitMes = false;
            }
            if (g->guiManager) {
                g->guiManager->ShowTips("Txt_Tips_PleaseTryAgain");
            }
        });
}

void UIStartController::OnBtnStopClick()
{
    if (game && game->guiManager) {
        game->guiManager->ClosePanel(this);
    }
}

void UIStartController::OnEventChanged(IEventType type, const std::any&)
{
    if (type == IEventType::GuideEnd) {
        SetGuideEffects();
    }
}
