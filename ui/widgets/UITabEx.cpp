/*
 * Selects one tab of a group and tells taps from drags. A press stamps mClickTime, any drag event
 * sets it back to 0, and a click reaches OnClick only while the stamp is not 0. OnClick then
 * limits the rate, plays the sound and calls Set.
 */
#include "ui/widgets/UITabEx.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/widgets/WidgetServices.h"

using namespace engine;

Ref<UITabEx> UITabEx::CurrentTab;

void UITabEx::Show(bool selected)
{
    if (GameObject* p = pressedObj.Get()) p->SetActive(selected);
    if (GameObject* n = normalObj.Get()) n->SetActive(!selected);
    mState = selected;
}

void UITabEx::Set(bool state)
{
    // A false state changes nothing, so a tab goes off only through Set(true) on a tab under the
    // same parent.
    if (!state) return;
    if (Transform* parent = GetTransform()->Parent()) {
        for (UITabEx* tab : parent->GetGameObject()->GetComponentsInChildren<UITabEx>(true)) tab->Show(false);
    }
    CurrentTab = this;
    if (GameObject* p = pressedObj.Get()) p->SetActive(true);
    if (GameObject* n = normalObj.Get()) n->SetActive(false);
    // For a tab with a parent, mState still reads false inside this handler, since the loop above
    // cleared it.
    if (OnClickHandler) OnClickHandler();
    mState = true;
}

void UITabEx::OnClick()
{
    const float now = Time::RealtimeSinceStartup();
    if (now - mLastClickTime < 0.2f) return;
    WidgetServices::PlayButtonSound(music);
    mLastClickTime = now;
    Set(true);
}

void UITabEx::OnPointerDown(PointerEventData& e)
{
    mClickTime = Time::RealtimeSinceStartup();
}

void UITabEx::OnPointerClick(PointerEventData& e)
{
    if (mClickTime != 0.0f) OnClick();
}

void UITabEx::OnBeginDrag(PointerEventData& e)
{
    mClickTime = 0.0f;
    if (OnBeginDragHandler) OnBeginDragHandler(e);
}

void UITabEx::OnDrag(PointerEventData& e)
{
    mClickTime = 0.0f;
    if (OnDragHandler) OnDragHandler(e);
}

void UITabEx::OnEndDrag(PointerEventData& e)
{
    mClickTime = 0.0f;
    if (OnEndDragHandler) OnEndDragHandler(e);
}

void UITabEx::OnDestroy()
{
    OnClickHandler = nullptr;
    OnBeginDragHandler = nullptr;
    OnDragHandler = nullptr;
    OnEndDragHandler = nullptr;
}
