#pragma once

#include <memory>

#include "ui/framework/IPanel.h"

// The loss sound of a race's loss dialog.
void PlayRaceLossSound();

// A race's loss dialog: no buttons of its own, the loss sound when it opens, and a tap on its
// backdrop closes it; what comes next runs when it closes (the next round, a new drive, the
// editor again).
template <typename Data>
class RaceLossDialog : public PanelController<Data> {
public:
    GameApplication* game = nullptr;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::ShowMaskAndClick; }
    void OnShow(GameApplication* g, std::shared_ptr<Data> data) override
    {
        game = g;
        Keep(data);
        PlayRaceLossSound();
    }
    void OnHide() override { OnClosed(); }

protected:
    virtual void Keep(const std::shared_ptr<Data>&) {}
    virtual void OnClosed() = 0;
};
