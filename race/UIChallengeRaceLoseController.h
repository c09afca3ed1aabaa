#pragma once

#include <memory>
#include <string>

#include "race/UIChallengeRaceData.h"
#include "ui/framework/IPanel.h"

// "UIChallengeRaceLose": the loss dialog. It plays the loss sound; closing it (a tap on its
// backdrop) starts the next round.
class UIChallengeRaceLoseController : public PanelController<UIChallengeRaceLoseData> {
public:
    VoidDelegate func;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    std::string UIname() const override { return "UIChallengeRaceLose"; }
    void OnShow(GameApplication* g, std::shared_ptr<UIChallengeRaceLoseData> data) override;
    void OnHide() override;
};
