#pragma once

#include <memory>
#include <span>

#include "engine/Ref.h"
#include "race/RaceLossDialog.h"
#include "race/RaceResultData.h"
#include "ui/framework/IPanel.h"
#include "ui/screens/PanelPath.h"

namespace engine {
class SkeletonAnimation;
}

// The park editor's loss dialog "UIBianJiLose": the driven car hit something. Closed, the
// editor starts again driving the same car from its stored pose.
class UIBianJiLoseController : public RaceLossDialog<UIBianJiLoseData> {
public:
    std::string UIname() const override { return "UIBianJiLose"; }

protected:
    void OnClosed() override;
};

// The validation drive's loss dialog "UIBianJiRaceLose": closed, it starts a new drive
// (without the intro mask).
class UIBianJiRaceLoseController : public RaceLossDialog<UIBianJiRaceLoseData> {
public:
    std::string UIname() const override { return "UIBianJiRaceLose"; }

protected:
    void OnClosed() override;
};

struct UIBianJiTiaoZhanWinData {};

// The validation drive's win dialog "UIBianJiTiaoZhanWin": plays its animation (the English
// one for the English language), then closes itself and the drive, which shows the hub
// again. Closing it finishes the editor tutorial.
class UIBianJiTiaoZhanWinController : public PanelController<UIBianJiTiaoZhanWinData> {
public:
    static std::span<const PanelPath> Paths();

    engine::Ref<engine::SkeletonAnimation> effect;
    engine::Ref<engine::SkeletonAnimation> effectEnglish;
    GameApplication* game = nullptr;

    static constexpr float CloseDelaySeconds = 0.5f;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override { return "UIBianJiTiaoZhanWin"; }
    void Awake() override;
    void OnShow(GameApplication* g, std::shared_ptr<UIBianJiTiaoZhanWinData> data) override;
    void OnHide() override;

private:
    void CloseAll();
};
