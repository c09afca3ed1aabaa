/*
 * Start, taps and OnclickWithoutMusic all go through Apply, which stores the state, swaps the two
 * objects and then calls the handler, so the handler also runs once at start.
 */
#include "ui/widgets/UIToggleEx.h"

#include "engine/Time.h"
#include "ui/widgets/WidgetServices.h"

using namespace engine;

void UIToggleEx::Apply(bool state, bool sound)
{
    State = state;
    if (GameObject* f = falseObj.Get()) f->SetActive(!state);
    if (GameObject* t = trueObj.Get()) t->SetActive(state);
    if (sound) WidgetServices::PlayButtonSound(music);
    if (OnClickHandler) OnClickHandler(state);
}

void UIToggleEx::OnClick()
{
    const float now = Time::RealtimeSinceStartup();
    // A refused tap leaves mLastClickTime alone, so it does not prolong the wait.
    if (!isCanClick || now - mLastClickTime < 0.2f) return;
    mLastClickTime = now;
    Apply(!State, true);
}

void UIToggleEx::OnPointerDown(PointerEventData& e)
{
    mClickTime = Time::RealtimeSinceStartup();
}

void UIToggleEx::OnPointerClick(PointerEventData& e)
{
    if (mClickTime != 0.0f) OnClick();
}
