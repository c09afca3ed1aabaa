/*
 * Turns touches, lever moves and two number keys into the callbacks the owning screen hands over,
 * and shows the result on the controls of a RacePanelView. Awake finds the view and wires the stop
 * button and the lever; SetFunc stores the callbacks and wires the two pads, so it has to run
 * before any control is used. Lever changes go through onValueChanged, which rounds them to a
 * gear, passes that on and restyles the letters. The slot markers are pooled in items: SetData
 * fills the row and SetFinished colours it by progress.
 */
#include "race/RacePanelCtr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "race/RacePanelView.h"
#include "race/UIOperation.h"
#include "race/UIOperationParkingSlotItem.h"
#include "ui/widgets/EventListenerEx.h"
#include "ui/widgets/TweenAlpha.h"
#include "ui/widgets/UITools.h"

// The view is taken from this object, or added when the object has none, so the rest of the class
// works from one reference. The stop button and lever are wired here, the pads only in SetFunc.
void RacePanelCtr::Awake()
{
    RacePanelView* v = GetComponent<RacePanelView>();
    if (!v) {
        v = GetGameObject()->AddComponent<RacePanelView>();
    }
    view = v;
    // The lambda reads stopFunc when the click comes, not now, so a callback that SetFunc stores
    // later is the one that runs.
    if (auto* b = v->top_btn_stop.Get()) {
        UITools::onAddClick(b, [this] { stopFunc(); });
    }
    AtlasManager::GetInstance().AttachImage(v->btn_acclerate_bg.Get(), UIOperation::YouMenNormal, false);
    AtlasManager::GetInstance().AttachImage(v->btn_preakpad_bg.Get(), UIOperation::ShaCheNormal, false);
    if (auto* s = v->Group_Gear.Get()) {
        UITools::onSliderChaneged(s, [this](float value) { onValueChanged(value); });
    }
}

// Maps a gear number to its letter image: 0 P, 1 R, 2 N, 3 D. Another index, or a missing view,
// gives null, so callers test the result before they use its transform.
engine::Image* RacePanelCtr::Letter(int index) const
{
    RacePanelView* v = view.Get();
    if (!v) {
        return nullptr;
    }
    switch (index) {
    case 0:
        return v->Group_Gear_p.Get();
    case 1:
        return v->Group_Gear_r.Get();
    case 2:
        return v->Group_Gear_n.Get();
    case 3:
        return v->Group_Gear_d.Get();
    default:
        return nullptr;
    }
}

// The release callback comes before the press callback for both pads; swapping a pair would still
// compile, since the types are the same. The callbacks are stored before the view is tested, so
// the keys in Update work even when no view is there to wire pads on.
void RacePanelCtr::SetFunc(VoidDelegate stop, VoidDelegate youMenUp, VoidDelegate youMenDown, VoidDelegate shaCheUp,
                           VoidDelegate shaCheDown, FloatDelegate lever)
{
    stopFunc = std::move(stop);
    YouMenUp = std::move(youMenUp);
    YouMenDown = std::move(youMenDown);
    ShaCheUp = std::move(shaCheUp);
    ShaCheDown = std::move(shaCheDown);
    sliderFunc = std::move(lever);
    RacePanelView* v = view.Get();
    if (!v) {
        return;
    }
    if (auto* pad = v->btn_acclerate.Get()) {
        auto* l = EventListenerEx::Get(pad);
        l->onDown = [this](engine::GameObject*) { onYouMenDown(); };
        l->onUp = [this](engine::GameObject*) { onYouMenUp(); };
    }
    if (auto* pad = v->btn_preakpad.Get()) {
        auto* l = EventListenerEx::Get(pad);
        l->onDown = [this](engine::GameObject*) { onShaCheDown(); };
        l->onUp = [this](engine::GameObject*) { onShaCheUp(); };
    }
}

// The callback runs first and does not depend on the view; only the pressed picture does. The
// other three pad handlers follow the same pattern.
void RacePanelCtr::onYouMenDown()
{
    YouMenDown();
    if (auto* v = view.Get()) {
        AtlasManager::GetInstance().AttachImage(v->btn_acclerate_bg.Get(), UIOperation::YouMenPress, false);
    }
}

void RacePanelCtr::onYouMenUp()
{
    YouMenUp();
    if (auto* v = view.Get()) {
        AtlasManager::GetInstance().AttachImage(v->btn_acclerate_bg.Get(), UIOperation::YouMenNormal, false);
    }
}

void RacePanelCtr::onShaCheDown()
{
    ShaCheDown();
    if (auto* v = view.Get()) {
        AtlasManager::GetInstance().AttachImage(v->btn_preakpad_bg.Get(), UIOperation::ShaChePress, false);
    }
}

void RacePanelCtr::onShaCheUp()
{
    ShaCheUp();
    if (auto* v = view.Get()) {
        AtlasManager::GetInstance().AttachImage(v->btn_preakpad_bg.Get(), UIOperation::ShaCheNormal, false);
    }
}

// Shows num markers labelled from 1. Earlier markers are hidden and reused rather than destroyed,
// and num of 0 or less leaves the row empty.
void RacePanelCtr::SetData(int32_t num, bool isRight)
{
    RacePanelView* v = view.Get();
    if (!v || !v->top_p_grid || !v->top_p_grid_p) {
        return;
    }
    UITools::SetCachedItemHide(&items);
    // The template itself stays hidden; only the markers made from it are seen.
    v->top_p_grid_p->SetActive(false);
    std::vector<engine::GameObject*> shown;
    for (int32_t n = 1; n <= num; ++n) {
        engine::GameObject* go = UITools::GetOneCached(&items, v->top_p_grid->GetGameObject(), v->top_p_grid_p.Get());
        if (!go) {
            continue;
        }
        go->SetName(std::to_string(n));
        if (engine::Transform* label = go->GetTransform()->Find("num")) {
            if (auto* t = label->GetGameObject()->GetComponent<engine::Text>()) {
                t->setText(std::to_string(n));
            }
        }
        if (engine::Transform* bg = go->GetTransform()->Find("bg")) {
            AtlasManager::GetInstance().AttachImage(bg->GetGameObject()->GetComponent<engine::Image>(), "tc_pic_wwc", false);
        }
        // Blinking is switched off for reused markers too, because one may still be the blinking
        // target of an earlier SetFinished.
        if (auto* blink = go->GetComponent<TweenAlpha>()) {
            blink->SetEnabled(false);
            blink->Show();
        }
        shown.push_back(go);
    }
    // Moving the markers to the end from the last to the first reverses the row: with three, the
    // moves go 3, 2, 1 and leave the sibling order 3, 2, 1. Only the siblings move; items keeps
    // its order, which SetFinished counts by.
    if (!isRight) {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            (*it)->GetTransform()->SetAsLastSibling();
        }
    }
}

// num is the zero-based index of the last finished slot, and -1 means none. With num = 0 and three
// markers, the first shows Succ, the second is the blinking Target and the third is Gray.
void RacePanelCtr::SetFinished(int32_t num)
{
    using Kind = UIOperationParkingSlotItem::ItemType;
    int32_t i = 0;
    for (auto& ref : items) {
        engine::GameObject* go = ref.Get();
        // Hidden pool entries are passed over without raising i, so i counts the markers in use
        // and not the positions in items.
        if (!go || !go->ActiveSelf()) {
            continue;
        }
        const Kind kind = i <= num ? Kind::Succ : (i == num + 1 ? Kind::Target : Kind::Gray);
        if (engine::Transform* bg = go->GetTransform()->Find("bg")) {
            AtlasManager::GetInstance().AttachImage(bg->GetGameObject()->GetComponent<engine::Image>(),
                                                    UIOperationParkingSlotItem::SpriteOf(kind), false);
        }
        // Only the target blinks. The others get Show after the blink is disabled, so that they
        // don't stay at whatever alpha it had reached.
        if (auto* blink = go->GetComponent<TweenAlpha>()) {
            blink->SetEnabled(kind == Kind::Target);
            if (kind != Kind::Target) {
                blink->Show();
            }
        }
        ++i;
    }
}

void RacePanelCtr::SetSlider(float value, bool keepArrow)
{
    RacePanelView* v = view.Get();
    if (!v || !v->Group_Gear) {
        return;
    }
    // The flag is set before the value, so that a change handler run from inside setValue already
    // finds it.
    keepArrowOnce = keepArrow;
    v->Group_Gear->setValue(value);
}

void RacePanelCtr::ShowArrowR(bool show)
{
    if (auto* v = view.Get(); v && v->Group_Gear_arrow_r) {
        v->Group_Gear_arrow_r->SetActive(show);
    }
}

void RacePanelCtr::ShowBtnSop(bool show)
{
    if (RacePanelView* v = view.Get()) {
        if (auto* b = v->top_btn_stop.Get()) {
            b->GetGameObject()->SetActive(show);
        }
        if (auto* grid = v->top_p_grid.Get()) {
            grid->GetGameObject()->SetActive(show);
        }
    }
}

// Rounds and limits the lever to a gear from 0 to 3: 1.6 becomes 2 (N), and 3.4 becomes 3 (D). The
// callback gets this whole number, not the raw slider position.
void RacePanelCtr::onValueChanged(float value)
{
    const int gear = std::clamp(static_cast<int>(std::lround(value)), 0, 3);
    // All four letters go back to normal before the chosen one is lit, so the previous gear need
    // not be remembered.
    for (int i = 0; i < 4; ++i) {
        AtlasManager::GetInstance().AttachImage(Letter(i), UIOperation::LetterNormal[static_cast<std::size_t>(i)], true);
    }
    engine::Image* letter = Letter(gear);
    AtlasManager::GetInstance().AttachImage(letter, UIOperation::LetterSelected[static_cast<std::size_t>(gear)], true);
    sliderFunc(static_cast<float>(gear));
    if (RacePanelView* v = view.Get()) {
        if (engine::Transform* highlight = v->Group_Gear_Anim.Get(); highlight && letter) {
            // A move still under way is stopped first; otherwise two tweens would pull the
            // highlight to different letters when the lever changes quickly. Only y is taken from
            // the letter, so the highlight keeps its own x and z.
            engine::KillTweens(highlight, engine::TweenKind::Position);
            engine::Vector3 to = highlight->Position();
            to.y = letter->GetTransform()->Position().y;
            engine::TweenMove(*highlight, to, UIOperation::HighlightSeconds, true)->SetEase(engine::Ease::OutQuint);
        }
    }
    // The flag covers one change only and is cleared here, so the next change hides the arrow
    // again.
    if (keepArrowOnce) {
        keepArrowOnce = false;
    } else {
        ShowArrowR(false);
    }
}

// Key 1 acts as the brake pad and key 2 as the accelerator. They go through the pads' own
// handlers, so callbacks and pictures stay in step with touch input.
void RacePanelCtr::Update()
{
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        onShaCheDown();
    }
    if (Input::GetKeyUp(KeyCode::Alpha1)) {
        onShaCheUp();
    }
    if (Input::GetKeyDown(KeyCode::Alpha2)) {
        onYouMenDown();
    }
    if (Input::GetKeyUp(KeyCode::Alpha2)) {
        onYouMenUp();
    }
}
