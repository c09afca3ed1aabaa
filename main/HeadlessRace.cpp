/*
 * Runs one stage race without anyone choosing it on screen, and records how far it got. Update
 * waits for a moment when the race can start, then launches Begin, which resolves the stage and
 * car, loads their templates, starts the race and opens its screen. The race's end event only sets
 * a flag; Update then looks for the result screen before calling the run finished. The first
 * failure is final: its text doubles as the failed state and stops further updates.
 */
#include "main/HeadlessRace.h"

#include <charconv>
#include <vector>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/RootModel.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapDataProvider.h"
#include "data/entities/GDPlayer.h"
#include "engine/Log.h"
#include "engine/assets/Template.h"
#include "race/RaceModel.h"
#include "race/RacePanelController.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UILoadingController.h"

namespace {

// The number must fill the whole text: "3x" stops early, an overflow sets the error code, and zero
// or a negative value fails the last test.
bool Whole(std::string_view text, int32_t& out)
{
    const auto* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return !text.empty() && r.ec == std::errc() && r.ptr == end && out > 0;
}

}  // namespace

// For "3,1002" the comma is at index 1, giving stage 3 and car 1002. With no comma the whole text
// is the stage and car stays 0, which Begin reads as the selected car.
bool HeadlessRace::Parse(const std::string& text, int32_t& stage, int32_t& car, std::string& why)
{
    const auto comma = text.find(',');
    car = 0;
    if (!Whole(std::string_view(text).substr(0, comma), stage)) {
        why = "the stage must be a positive whole number";
        return false;
    }
    // "3," is refused for its empty car and "3,0" for its zero, so an explicit car can never be
    // mistaken for the default.
    if (comma != std::string::npos && !Whole(std::string_view(text).substr(comma + 1), car)) {
        why = "the car must be a positive whole number";
        return false;
    }
    return true;
}

void HeadlessRace::Attach(GameApplication& game, int32_t stage, int32_t car)
{
    game_ = &game;
    stage_ = stage;
    car_ = car;
    panels_ = EventManager::GetInstance().AddChangeFunc([](IEventType kind, const std::any& payload) {
        if (kind == IEventType::PanelOpen) {
            if (const auto* name = std::any_cast<std::string>(&payload)) {
                engine::LogInfoF("race: panel opened: {}", *name);
            }
        }
    });
    listening_ = true;
}

void HeadlessRace::OnDestroy()
{
    if (listening_) {
        EventManager::GetInstance().RemoveChangeFunc(panels_);
        listening_ = false;
    }
    // The end handler captures this object, so it is removed here; the shared pointer held since
    // Begin keeps the race alive until then.
    if (race_) {
        race_->RaceEnd.Remove(raceEnd_);
    }
}

void HeadlessRace::Fail(std::string why)
{
    failure_ = std::move(why);
    engine::LogErrorF("race: {}", failure_);
}

void HeadlessRace::Update()
{
    if (!game_ || Failed()) {
        return;
    }
    // The race starts once the loading screen has let go (it opens the main menu when it
    // ends, which would cover the race), or while it waits for the player on the agreement
    // or the real-name check, which nobody answers in a run without a script.
    const bool loading = UILoadingController::instance != nullptr;
    const bool waitsForPlayer =
        game_->guiManager && (game_->guiManager->GetPanel("UIAgreement") || game_->guiManager->GetPanel("UIRealName"));
    if (!begun_ && game_->Started() && (!loading || waitsForPlayer)) {
        // Set before the coroutine starts, so Begin runs at most once even though its loads may
        // span many frames.
        begun_ = true;
        StartCoroutine(Begin());
    }
    // A result panel is accepted only after this race's end event.
    if (ended_ && !finished_ && game_->guiManager && game_->guiManager->GetPanel("UIResult")) {
        finished_ = true;
        engine::LogInfo("race: the result screen is open");
    }
}

engine::Task HeadlessRace::Begin()
{
    auto map = MapDataProvider::GetInstance().GetDataById(stage_);
    if (!map) {
        Fail("no stage " + std::to_string(stage_) + " in the configuration");
        co_return;
    }
    int32_t car = car_;
    // Without a player or car atlas the id stays 0 and goes to the configuration lookup like any
    // other.
    if (car == 0) {
        auto player = game_->gameData->Player();
        car = player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
    }
    auto carRow = CarDataProvider::GetInstance().GetDataById(car);
    if (!carRow) {
        Fail("no car " + std::to_string(car) + " in the configuration");
        co_return;
    }
    // Both loads start at once; each is awaited through its own handle.
    auto stageLoad = game_->assetsManager->LoadAsset<engine::Template>(map->PrefabUrl());
    auto carLoad = game_->assetsManager->LoadAsset<engine::Template>(carRow->PrefabUrl());
    co_await stageLoad;
    co_await carLoad;
    if (!stageLoad->Result() || !carLoad->Result()) {
        Fail("the stage or the car template did not load");
        co_return;
    }
    auto& root = *game_->gameData->Root;
    // Any race still held by the root is ended before the new one starts.
    root.EndRace();
    race_ = root.StartMapRace(map, car);
    // Subscribed before the race screen opens, so an end raised from then on is not missed.
    raceEnd_ = race_->RaceEnd.Add([this](const RaceEndEventData& e) {
        ended_ = true;
        engine::LogInfoF("race: end, {} (grade {})", e.Reason == RaceEndReason::Completed ? "completed" : "collided",
                         static_cast<int>(e.Effect));
    });
    engine::LogInfoF("race: stage {} with car {}", stage_, car);
    if (!game_->guiManager || !game_->guiManager->PushPanel<RacePanelController>("RacePanel")) {
        Fail("the race screen did not open");
        co_return;
    }
    // Reached only with the race running and its screen open; every earlier exit leaves a failure
    // text instead.
    started_ = true;
}
