#pragma once

#include <cstdint>

#include "app/Delegates.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class UIOperation;

// Holds the right-handed and the left-handed pedal and gear panels of a race screen and
// shows the one the stored control hand asks for; the race screens talk to the active one
// through it.
class UIRaceOperation : public engine::Component {
public:
    engine::Ref<UIOperation> scriptLeft;   // template
    engine::Ref<UIOperation> scriptRight;  // template
    bool isRight = true;
    GameApplication* game = nullptr;

    // stop, throttle released, throttle pressed, brake released, brake pressed, lever value.
    void SetFunc(VoidDelegate stop, VoidDelegate youMenUp, VoidDelegate youMenDown, VoidDelegate shaCheUp,
                 VoidDelegate shaCheDown, FloatDelegate lever);
    void SetData(GameApplication* g);
    void SetParkingSlotItems(int32_t num);
    void SetParkingSlotFinished(int32_t num);
    void ShowBtnStopAndParkingPlotItems(bool show);
    void SetDang(int32_t value);
    void SetBtnStopEnble(GameApplication*, bool) {}

    UIOperation* Active() const;
};
