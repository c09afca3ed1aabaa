#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Ref.h"
#include "race/RaceDialogData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// "UIGamePause": holds the running race (clock, time scale, sounds) until the player goes
// on or leaves; leaving a normal stage goes back to its stage selection.
class UIGamePauseController : public PanelController<UIGamePauseData> {
public:
    static std::span<const PanelPath> Paths();

    GameApplication* game = nullptr;
    std::shared_ptr<UIGamePauseData> data;
    engine::Ref<engine::Text> labTitle;
    engine::Ref<engine::Button> btnJiXu, btnMain;

    void Awake() override;
    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMask170; }
    std::string UIname() const override { return "UIGamePause"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIGamePauseData> shown) override;
    void OnJiXuClick();
    void OnMainClick();

    // Holding and releasing a race, shared by the dialogs that hold it: the time scale, the
    // race's pause flag and, for the races that run a clock, the clock's open segment.
    static void HoldRace(GameApplication* game, bool clock = true);
    static void ReleaseRace(GameApplication* game, bool clock = true);
    // The pause dialogs' sounds: the effects muted and the music paused while they show;
    // going on brings both back (leaving keeps the effects muted).
    static void HoldSounds();
    static void ResumeSounds();
};
