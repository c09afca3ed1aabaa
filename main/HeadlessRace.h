#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/EventManager.h"
#include "engine/Component.h"
#include "engine/Event.h"

class GameApplication;
class RaceModel;

// The headless host's --race=STAGE[,CAR]: once the game is logged in it starts that stage
// race as the stage selection does (the stage and car templates loaded, RootModel.StartMapRace,
// then "RacePanel"), and logs the panels that open, the race's end and the result screen.
class HeadlessRace : public engine::Component {
public:
    // "3" or "3,1002"; false (and why) for anything else.
    static bool Parse(const std::string& text, int32_t& stage, int32_t& car, std::string& why);

    void Attach(GameApplication& game, int32_t stage, int32_t car);
    void Update() override;
    void OnDestroy() override;

    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    bool Started() const { return started_; }
    // The race has ended and its result screen is open.
    bool Finished() const { return finished_; }

private:
    engine::Task Begin();
    void Fail(std::string why);

    GameApplication* game_ = nullptr;
    int32_t stage_ = 0;
    int32_t car_ = 0;
    bool begun_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool finished_ = false;
    std::string failure_;
    std::shared_ptr<RaceModel> race_;
    engine::EventToken raceEnd_{};
    EventManager::Token panels_{};
    bool listening_ = false;
};
