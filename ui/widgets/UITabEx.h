#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventTrigger.h"

// A tab button: the tabs under one parent form a group in which one is selected. A tap
// selects it (with the button sound, at most once in 0.2 real seconds); a press that
// turns into a drag selects nothing and hands the drag on (tabs inside scroll views).
class UITabEx : public engine::EventTrigger {
public:
    engine::Ref<engine::GameObject> normalObj;
    engine::Ref<engine::GameObject> pressedObj;
    bool isDefault = false;
    int music = 0;  // MusicName
    std::function<void()> OnClickHandler;
    std::function<void(engine::PointerEventData&)> OnBeginDragHandler;
    std::function<void(engine::PointerEventData&)> OnDragHandler;
    std::function<void(engine::PointerEventData&)> OnEndDragHandler;
    bool mState = false;
    float mLastClickTime = 0.0f;
    float mClickTime = 0.0f;  // real seconds of the press; 0 when no click is pending

    // The last tab selected in any group.
    static engine::Ref<UITabEx> CurrentTab;

    void Set(bool state);
    void OnClick();
    void OnclickWithoutMusic() { Set(true); }
    void SetDefult(bool value) { isDefault = value; }

    void Start() override { Set(isDefault); }
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void Show(bool selected);
};
