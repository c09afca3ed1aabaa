#include "race/RacePanelBackPlayController.h"

#include <array>
#include <string>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "net/messages/RespGetMapHint.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/RaceCarModel.h"
#include "race/RaceModel.h"
#include "race/RacePanelBackPlayItem.h"
#include "race/StageController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/PanelChild.h"
#include "ui/widgets/UITools.h"

namespace {

// Child paths with the component expected on each; an empty name asks for no component. Awake
// looks children up by the same strings, so a renamed child has to change in both places.
constexpr std::array kPaths{
    PanelPath{"CameraPH", "CameraPlaceHolder"},
    PanelPath{"stageContainer", ""},
    PanelPath{"Anchor/btnClsoed", "Button"},
    PanelPath{"Anchor/grid", ""},
    PanelPath{"Anchor/grid/item", "RacePanelBackPlayItem"},
    PanelPath{"Anchor/grid/item/lab", "Text"},
    PanelPath{"Anchor/grid/item/select", ""},
    PanelPath{"Anchor/changed", ""},
};

// The pointer is borrowed from the root model, so it is fetched anew at each use and not kept: the
// race can be dropped while the panel is open.
RaceModel* CurrentRace(GameApplication* game)
{
    if (!game || !game->gameData || !game->gameData->Root) {
        return nullptr;
    }
    return game->gameData->Root->currentRace.get();
}

}  // namespace

std::span<const PanelPath> RacePanelBackPlayController::Paths() { return kPaths; }

void RacePanelBackPlayController::Awake()
{
    engine::GameObject* root = GetGameObject();
    CameraPH = PanelChild<CameraPlaceHolder>(root, "CameraPH");
    stageContainer = root->GetTransform()->Find("stageContainer");
    btnClsoed = PanelChild<engine::Button>(root, "Anchor/btnClsoed");
    grid = root->GetTransform()->Find("Anchor/grid");
    item = PanelChildObject(root, "Anchor/grid/item");
    changed = PanelChildObject(root, "Anchor/changed");
    if (auto* b = btnClsoed.Get()) {
        UITools::onAddClick(b, [this] { OnBtnClosedClick(); });
    }
}

void RacePanelBackPlayController::OnShow(GameApplication* g, std::shared_ptr<RacePanelBackPlayData> data)
{
    game = g;
    // An empty record replaces missing data, so the code below can read showData_ without testing
    // it.
    showData_ = data ? std::move(data) : std::make_shared<RacePanelBackPlayData>();
    if (RaceModel* race = CurrentRace(game)) {
        // Three things are held together: the time scale, the pause flag and the race clock.
        // OnBtnClosedClick undoes all three.
        engine::Time::SetTimeScale(0.0f);
        race->isGamePause = true;
        if (race->RaceCar) {
            race->RaceCar->onGameEnd();
        }
    }
    dic.clear();
    // Seeding the cache with the opening replay lets its slot play without a request. Replays
    // fetched later are added under their own slot index.
    dic[showData_->data.partIndex] = showData_->data;
    mapData = MapDataProvider::GetInstance().GetDataById(showData_->data.mapId);
    // The replay is driven by one fixed car, whichever car the player has in the race.
    carData = CarDataProvider::GetInstance().GetDataById(ReplayCarId);
    curIndex = showData_->data.partIndex;
    LoadLight();
    loadStage();
}

void RacePanelBackPlayController::LoadLight()
{
    if (!game || !game->assetsManager || !stageContainer) {
        return;
    }
    // The light is optional: without a loaded template the replay goes on and nothing is logged.
    if (auto light = game->assetsManager->GetLoadedAsset<engine::Template>(LightPath)) {
        engine::GameObject* l = engine::Instantiate(*light, stageContainer.Get());
        l->GetTransform()->SetLocalPosition({0, 0, 0});
        l->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        l->GetTransform()->SetLocalScale({1, 1, 1});
        l->SetName("light_uiplay");
    }
}

// Builds the scene from templates that must already be loaded, as nothing is loaded here. Without
// a stage or its component it stops early, before buttons are made or playback starts.
void RacePanelBackPlayController::loadStage()
{
    if (!game || !game->assetsManager || !stageContainer || !mapData) {
        engine::LogWarning("RacePanelBackPlay: no stage to show");
        return;
    }
    const auto stageTemplate = game->assetsManager->GetLoadedAsset<engine::Template>(mapData->PrefabUrl());
    if (!stageTemplate) {
        engine::LogErrorF("RacePanelBackPlay: the stage {} is not loaded", mapData->PrefabUrl());
        return;
    }
    engine::GameObject* stage = engine::Instantiate(*stageTemplate, stageContainer.Get());
    stageController = stage->GetComponent<StageController>();
    if (!stageController) {
        engine::LogErrorF("RacePanelBackPlay: the stage {} has no stage component", mapData->PrefabUrl());
        return;
    }
    const auto carTemplate =
        carData ? game->assetsManager->GetLoadedAsset<engine::Template>(carData->PrefabUrl()) : nullptr;
    if (carTemplate && stageController->initPoint) {
        engine::Transform* init = stageController->initPoint->GetTransform();
        engine::GameObject* car = engine::Instantiate(*carTemplate, stageContainer.Get());
        car->GetTransform()->SetPositionAndRotation(init->Position(), init->Rotation());
        carScript = car->GetComponent<CarController>();
        if (auto* c = carScript.Get()) {
            // The controller is switched off because PlayBack writes the car's pose itself; a
            // running controller could move the car between frames.
            c->SetEnabled(false);
            if (!c->isRealPhysics) {
                if (auto* looks = car->GetComponent<CarMaterials>()) {
                    looks->SetData(game, carData);
                }
            }
        }
    } else {
        // A missing car does not end the setup: the slots and buttons still appear, and PlayBack
        // returns at once for want of a car.
        engine::LogErrorF("RacePanelBackPlay: the replay car {} is not loaded", ReplayCarId);
    }

    if (auto* templ = item.Get()) {
        templ->SetActive(false);
    }
    // The buttons are pooled, so those left from an earlier showing are hidden first; a stage with
    // fewer slots then shows no surplus ones.
    for (auto& ref : items) {
        if (auto* o = ref.Get()) {
            o->SetActive(false);
        }
    }
    if (grid && item) {
        const auto slots = static_cast<int32_t>(stageController->targets.size());
        for (int32_t i = 0; i < slots; ++i) {
            engine::GameObject* copy = UITools::GetOneCached(&items, grid->GetGameObject(), item.Get());
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            if (auto* button = copy->GetComponent<RacePanelBackPlayItem>()) {
                // The button's number is the slot's index in targets, counted from 0, and is also
                // the key used in dic.
                button->setData(i);
                button->func = [this, i] { OnBtnClick(i); };
            }
        }
        // With a single slot there is nothing to switch between, so the extra grid entry is left
        // out.
        if (slots > 1 && changed) {
            changedCopy_ = engine::Instantiate(*changed.Get(), grid.Get());
            changedCopy_->SetActive(true);
        }
    }
    OnBtnClick(curIndex);
}

std::vector<RacePanelBackPlayItem*> RacePanelBackPlayController::ShownItems() const
{
    std::vector<RacePanelBackPlayItem*> out;
    for (const auto& ref : items) {
        engine::GameObject* o = ref.Get();
        // Hidden pool entries are skipped, since their target index may belong to an earlier
        // stage.
        if (o && o->ActiveSelf()) {
            if (auto* b = o->GetComponent<RacePanelBackPlayItem>()) {
                out.push_back(b);
            }
        }
    }
    return out;
}

// Marks the chosen slot and turns the rest off: with three slots and curIndex 1 they become
// Disabled, Target, Disabled.
void RacePanelBackPlayController::SetTarget()
{
    if (!stageController) {
        return;
    }
    const auto& targets = stageController->targets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (auto* slot = targets[i].Get()) {
            const bool current = static_cast<int32_t>(i) == curIndex;
            slot->UpdateStatus(game, current ? CarspotState::Target : CarspotState::Disabled, current);
        }
    }
}

// The choice is shown at once, even when its replay still has to be fetched. Choosing a cached
// slot again restarts its replay from the first frame.
void RacePanelBackPlayController::OnBtnClick(int32_t index)
{
    curIndex = index;
    SetTarget();
    for (RacePanelBackPlayItem* b : ShownItems()) {
        b->setSelect(b->targetIndex == curIndex);
    }
    if (dic.contains(curIndex)) {
        StartPlayBack();
        return;
    }
    if (!requesting_) {
        RequestHint(curIndex);
    }
    // Otherwise the slot is asked for once the pending answer is in.
}

void RacePanelBackPlayController::RequestHint(int32_t index)
{
    auto player = game && game->gameData ? game->gameData->Player() : nullptr;
    if (!player || !mapData) {
        return;
    }
    requesting_ = true;
    engine::Ref<RacePanelBackPlayController> self(this);
    // The stage and slot count are taken when asking, so the answer is checked against the stage
    // it was asked for.
    const int32_t stageId = mapData->Id;
    const std::size_t slots = stageController ? stageController->targets.size() : 0;
    // The request counts slots from 1, so index 0 is asked for as 1. The answer's partIndex is
    // used unchanged as the key counted from 0.
    player->RequestGetMapHint(stageId, index + 1)
        .Then(
            [self, stageId, slots, index](const std::shared_ptr<RespGetMapHint>& resp) {
                auto* panel = self.Get();
                if (!panel) {
                    return;
                }
                // Cleared before ServeLaterChoice, which sends nothing while a request is marked
                // as pending.
                panel->requesting_ = false;
                if (resp && !resp->Data.empty()) {
                    try {
                        NewGameBackPlayData replay = NewGameBackPlayData::Parse(resp->Data);
                        replay.CheckFor(stageId, slots);
                        // Read before the replay is moved into the cache on the next line.
                        const int32_t slot = replay.partIndex;
                        panel->dic[slot] = std::move(replay);
                        // An answer for a slot the player has since left is cached but not played.
                        if (slot == panel->curIndex) {
                            panel->StartPlayBack();
                        }
                    } catch (const ReplayFormatError& e) {
                        // A refused replay adds nothing to the cache, so choosing the slot again
                        // sends a new request.
                        engine::LogWarningF("RacePanelBackPlay: the hint replay is refused: {}", e.what());
                    }
                }
                panel->ServeLaterChoice(index);
            },
            [self, index](std::exception_ptr) {
                if (auto* panel = self.Get()) {
                    // A failed request must release the flag as well, or no further slot could be
                    // asked for.
                    panel->requesting_ = false;
                    panel->ServeLaterChoice(index);
                }
            });
}

// Example: slot 1 is being fetched while the player chooses 2 and then 3. When the answer for 1
// arrives, 3 is requested and 2 is passed over.
void RacePanelBackPlayController::ServeLaterChoice(int32_t answered)
{
    // The player chose another slot while the answer for `answered` was pending: that choice
    // is the one shown, so it is fetched now. The slot just answered is not asked again.
    if (!requesting_ && curIndex != answered && !dic.contains(curIndex)) {
        RequestHint(curIndex);
    }
}

void RacePanelBackPlayController::StartPlayBack()
{
    // The earlier playback has to stop first, or two coroutines would pose the same car and camera
    // in turn.
    StopCoroutine(playback_);
    playback_ = StartCoroutine(PlayBack());
}

// Applies one recorded frame per rendered frame, so the replay's pace follows the frame rate. It
// waits for frames and not for seconds, as the time scale is 0 during a pause.
engine::Task RacePanelBackPlayController::PlayBack()
{
    CarController* car = carScript.Get();
    CameraPlaceHolder* cam = CameraPH.Get();
    const auto it = dic.find(curIndex);
    if (!car || !cam || it == dic.end()) {
        co_return;
    }
    engine::Transform* carT = car->GetTransform();
    engine::Transform* fl = carT->Find("FL");
    engine::Transform* fr = carT->Find("FR");
    // A copy: a slot fetched during playback must not change the frames under way.
    const std::vector<NewBackPlayData> frames = it->second.list;
    for (const NewBackPlayData& frame : frames) {
        // An empty frame is skipped without a wait, so it costs no time on screen.
        if (frame.l.empty()) {
            continue;
        }
        // Values 0 and 1 are the car's x and z, 2 its yaw and 3 the front wheels' angle; 4 to 6
        // are the camera's position, 7 and 8 its pitch and yaw. The car's height is not recorded
        // and stays 0.
        const auto v = frame.Values();
        carT->SetLocalPosition({v[0], 0.0f, v[1]});
        carT->SetLocalEulerAngles({0.0f, v[2], 0.0f});
        cam->GetTransform()->SetLocalPosition({v[4], v[5], v[6]});
        cam->GetTransform()->SetLocalEulerAngles({v[7], v[8], 0.0f});
        if (fl) {
            fl->SetLocalEulerAngles({0.0f, v[3], 0.0f});
        }
        if (fr) {
            fr->SetLocalEulerAngles({0.0f, v[3], 0.0f});
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void RacePanelBackPlayController::OnBtnClosedClick()
{
    // The data and the application are copied to locals first, because the code after ClosePanel
    // should not depend on the panel's members.
    auto data = showData_;
    GameApplication* g = game;
    StopCoroutine(playback_);
    if (g && g->guiManager) {
        g->guiManager->ClosePanel(this);
    }
    if (RaceModel* race = CurrentRace(g)) {
        race->isGamePause = false;
        engine::Time::SetTimeScale(1.0f);
        if (race->RaceCar) {
            race->RaceCar->onGameStart();
        }
    } else {
        // The race may have been dropped since OnShow stopped time, so the scale is restored here
        // too; otherwise the game would stay frozen.
        engine::Time::SetTimeScale(1.0f);
    }
    // Runs last, when the panel has been told to close and time is moving again.
    if (data && data->func) {
        data->func();
    }
}
