/*
 * Registers the callbacks with both panels, but sends later slot, stop-button and slider updates
 * only to the panel chosen by isRight. SetData reads that choice from the stored setting, so it
 * should run before those updates. Absent panels are skipped.
 */
#include "race/UIRaceOperation.h"

#include "app/PlayerPrefsManager.h"
#include "engine/GameObject.h"
#include "race/UIOperation.h"

void UIRaceOperation::SetFunc(VoidDelegate stop, VoidDelegate youMenUp, VoidDelegate youMenDown, VoidDelegate shaCheUp,
                              VoidDelegate shaCheDown, FloatDelegate lever)
{
    // Both panels get the callbacks, whichever is shown, so SetFunc and SetData can run in either
    // order.
    for (UIOperation* panel : {scriptLeft.Get(), scriptRight.Get()}) {
        if (panel) {
            panel->SetFunc(stop, youMenUp, youMenDown, shaCheUp, shaCheDown, lever);
        }
    }
}

void UIRaceOperation::SetData(GameApplication* g)
{
    game = g;
    isRight = PlayerPrefsManager::GetInstance().IsOperationRight();
    if (auto* right = scriptRight.Get()) {
        right->GetGameObject()->SetActive(isRight);
    }
    if (auto* left = scriptLeft.Get()) {
        left->GetGameObject()->SetActive(!isRight);
    }
}

// Until SetData has run, isRight has its default true and this yields the right panel; the result
// may be null.
UIOperation* UIRaceOperation::Active() const { return isRight ? scriptRight.Get() : scriptLeft.Get(); }

void UIRaceOperation::SetParkingSlotItems(int32_t num)
{
    if (auto* panel = Active()) {
        panel->SetParkingSlotItems(num, isRight);
    }
}

void UIRaceOperation::SetParkingSlotFinished(int32_t num)
{
    if (auto* panel = Active()) {
        panel->SetParkingSlotFinished(num);
    }
}

void UIRaceOperation::ShowBtnStopAndParkingPlotItems(bool show)
{
    if (auto* panel = Active()) {
        panel->ShowBtnStopAndParkingPlotItems(show);
    }
}

void UIRaceOperation::SetDang(int32_t value)
{
    if (auto* panel = Active()) {
        panel->SetSlider(static_cast<float>(value));
    }
}
