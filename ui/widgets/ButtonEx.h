#pragma once

#include "engine/ui/Button.h"

// The game's button: a left-button click while it is active runs its click listeners and
// then plays its button sound. Its interactable flag is not consulted.
class ButtonEx : public engine::Button {
public:
    int music = 0;  // MusicName

    void OnPointerClick(engine::PointerEventData& e) override;
};
