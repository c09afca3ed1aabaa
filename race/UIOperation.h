#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/Delegates.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class EventListenerEx;

// The pedal and gear panel of a race screen (the template has one laid out for each hand):
// throttle and brake pads, the P/R/N/D lever with its letters and highlight, the stop
// button and the slot markers. It changes nothing itself: every press and every lever
// value goes to the callbacks of the screen that owns it.
class UIOperation : public engine::Component {
public:
    // Template references.
    engine::Ref<engine::Button> btnStop;
    engine::Ref<engine::Image> btnStopImage1;
    engine::Ref<engine::Image> btnStopImage2;
    engine::Ref<engine::Text> btnStopLab;
    engine::Ref<EventListenerEx> YouMenEventListener;  // throttle pad (child "bg")
    engine::Ref<EventListenerEx> ShaChaEventListener;  // brake pad (child "bg")
    engine::Ref<engine::Slider> slider;                 // whole numbers 0..3 (RaceGearValue)
    engine::Ref<engine::Image> image_p;
    engine::Ref<engine::Image> image_r;
    engine::Ref<engine::Image> image_n;
    engine::Ref<engine::Image> image_d;
    engine::Ref<engine::Transform> Anim;  // the highlight that slides to the selected letter
    engine::Ref<engine::Transform> grid;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::GameObject> topRect;

    std::vector<engine::Ref<engine::GameObject>> items;

    VoidDelegate ShaCheUp, ShaCheDown, YouMenUp, YouMenDown, stopFunc;
    FloatDelegate sliderFunc;

    static constexpr const char* YouMenNormal = "start_eq_acc";
    static constexpr const char* YouMenPress = "start_eq_acc_press";
    static constexpr const char* ShaCheNormal = "start_eq_brake";
    static constexpr const char* ShaChePress = "start_eq_brake_press";
    // Normal and selected sprites of the letters P, R, N, D.
    static constexpr std::array<const char*, 4> LetterNormal = {"start_eq_pic_p", "start_eq_pic_r", "start_eq_pic_n",
                                                                "start_eq_pic_d"};
    static constexpr std::array<const char*, 4> LetterSelected = {"start_eq_pic_p_selected", "start_eq_pic_r_selected",
                                                                  "start_eq_pic_n_selected", "start_eq_pic_d_selected"};
    static constexpr float HighlightSeconds = 0.3f;

    void SetFunc(VoidDelegate stop, VoidDelegate youMenUp, VoidDelegate youMenDown, VoidDelegate shaCheUp,
                 VoidDelegate shaCheDown, FloatDelegate lever);
    void Clear();
    void SetParkingSlotItems(int32_t num, bool isRight);
    void SetParkingSlotFinished(int32_t num);
    void ShowBtnStopAndParkingPlotItems(bool show);
    void SetSlider(float value);
    void SetBtnStopEnble(bool) {}

    void onYouMenDown();
    void onYouMenUp();
    void onShaCheDown();
    void onShaCheUp();
    void OnStopBtnClick();
    // A new lever value (the lever's change event, and the desktop keys).
    void onValueChanged(float value);

    void Awake() override;
    void Update() override;

private:
    engine::Image* Letter(int index) const;
    void PadSprite(EventListenerEx* pad, const char* sprite) const;
};
