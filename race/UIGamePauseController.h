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

    // Holding and releasing a race, shared by the dialogs that hold it.
    static void HoldRace(GameApplication* game);
    static void ReleaseRace(GameApplication* game);
};
