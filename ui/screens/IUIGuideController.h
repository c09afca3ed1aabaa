#pragma once

#include "data/config/ConfigRows.h"
#include "ui/screens/GuideOverlay.h"

// The live tutorial overlay over the main menu, the race and the result screen, driven by
// the NewGuide steps. The panel manager keeps it above the top panel, off the stack.
class IUIGuideController : public GuideOverlay<NewGuide> {
public:
    std::string UIname() const override { return "IUIGuide"; }

protected:
    bool Live() const override { return true; }
    std::shared_ptr<NewGuide> StepById(int32_t id) const override;
};
