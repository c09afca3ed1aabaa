#pragma once

#include <functional>
#include <string>

#include "ui/framework/IPanel.h"

// What the opener of a screen that is not built yet handed it, kept so the opener's side
// can be seen working (the car id, the advert placement, the continuation to run once the
// screen's own work succeeds).
struct PlaceholderData {
    int carId = 0;
    std::string placement;
    int type = 0;
    bool isShowGuide = false;
    std::function<void()> func;
};

// Stands in for a screen whose own controller comes later: it opens the screen's template
// under its name so the panel stack, the full-scene rule and the openers behave, and its
// template's "btn_closed" (when there is one) closes it.
class PlaceholderPanel : public PanelController<PlaceholderData> {
public:
    // Set by the opener just before the push: the panel manager asks FullScene before OnShow.
    static inline bool nextFullScene = false;
    bool fullScene = nextFullScene;
    GameApplication* game = nullptr;
    std::shared_ptr<PlaceholderData> data;

    bool FullScene() const override { return fullScene; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override;
    void OnShow(GameApplication* g, std::shared_ptr<PlaceholderData> d) override;
};
