#pragma once

#include <cstdint>
#include <vector>

#include "app/Delegates.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class RacePanelView;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A single control panel over the race screen's layout (RacePanelView): stop button, pads,
// lever and slot markers, for a screen that binds the view itself. Like the pedal and gear
// panel, except that the lever plays no gear sound and the R hint arrow goes away with
// every lever change but the first after SetSlider(value, true).
class RacePanelCtr : public engine::Component {
public:
    engine::Ref<RacePanelView> view;
    std::vector<engine::Ref<engine::GameObject>> items;
    VoidDelegate ShaCheUp, ShaCheDown, YouMenUp, YouMenDown, stopFunc;
    FloatDelegate sliderFunc;
    bool keepArrowOnce = false;

    void Awake() override;
    void Update() override;

    void SetFunc(VoidDelegate stop, VoidDelegate youMenUp, VoidDelegate youMenDown, VoidDelegate shaCheUp,
                 VoidDelegate shaCheDown, FloatDelegate lever);
    void SetData(int32_t num, bool isRight);
    void SetFinished(int32_t num);
    // Sets the lever; with keepArrow the change it makes leaves the R hint arrow standing.
    void SetSlider(float value, bool keepArrow = false);
    void ShowArrowR(bool show);
    void ShowBtnSop(bool show);

    void onYouMenDown();
    void onYouMenUp();
    void onShaCheDown();
    void onShaCheUp();
    void onValueChanged(float value);

private:
    engine::Image* Letter(int index) const;
};
