#pragma once

#include "data/config/ConfigRows.h"
#include "ui/screens/GuideOverlay.h"

// The older tutorial overlay of the park, challenge and park-editor screens, driven by the
// Guide steps; an ordinary stacked panel.
class UIGuideController : public GuideOverlay<Guide> {
public:
    std::string UIname() const override { return "UIGuide"; }

protected:
    bool Live() const override { return false; }
    std::shared_ptr<Guide> StepById(int32_t id) const override;
};
