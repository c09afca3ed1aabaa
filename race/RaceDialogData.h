#pragma once

#include <memory>
#include <string>

#include "app/NewBackPlayData.h"

#include "app/Delegates.h"

// The show data the race screen hands the dialogs it opens by name.

// "UIGamePause": the race is held while it is open.
struct UIGamePauseData {
    std::string str;        // the stage's name
    bool isEditMap = false;  // the paused race is a custom stage's
};

// "IUIMapBackPlay": the hint's advert dialog; continuation runs once the hint is unlocked.
struct IUIMapBackPlayData {
    VoidDelegate func;
    std::string adName;  // the advert placement
};

// "RacePanelBackPlay": the hint replay of one slot; func gives the hint button back.
struct RacePanelBackPlayData {
    NewGameBackPlayData data;  // the replay that opens the screen, read and checked
    VoidDelegate func;
};
