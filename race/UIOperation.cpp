/*
 * Turns the pads, lever, stop button and desktop keys into calls on the delegates that SetFunc
 * stores, and keeps the sprites in step. Awake hooks each control to a handler, and Update calls
 * the same pad and lever handlers for the keys, so both inputs take one path. The slot markers are
 * separate: SetParkingSlotItems shows a row of them from the cache in items, and
 * SetParkingSlotFinished then sets their states, so the row must be set up first.
 */
#include "race/UIOperation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AtlasManager.h"
#include "app/MusicManager.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "race/UIOperationParkingSlotItem.h"
#include "ui/widgets/EventListenerEx.h"
#include "ui/widgets/UITools.h"

void UIOperation::Awake()
{
    if (auto* pad = YouMenEventListener.Get()) {
        pad->onUp = [this](engine::GameObject*) { onYouMenUp(); };
        pad->onDown = [this](engine::GameObject*) { onYouMenDown(); };
    }
    if (auto* pad = ShaChaEventListener.Get()) {
        pad->onUp = [this](engine::GameObject*) { onShaCheUp(); };
        pad->onDown = [this](engine::GameObject*) { onShaCheDown(); };
    }
    PadSprite(YouMenEventListener.Get(), YouMenNormal);
    PadSprite(ShaChaEventListener.Get(), ShaCheNormal);
    if (auto* s = slider.Get()) {
        UITools::onSliderChaneged(s, [this](float v) { onValueChanged(v); });
    }
    // The panel starts in P: all letters are set to normal first, since doing it after the
    // selected sprite would wipe that out. The lever delegate is not called for this.
    for (int i = 0; i < 4; ++i) {
        AtlasManager::GetInstance().AttachImage(Letter(i), LetterNormal[static_cast<std::size_t>(i)], false);
    }
    AtlasManager::GetInstance().AttachImage(image_p.Get(), LetterSelected[0], true);
    if (auto* b = btnStop.Get()) {
        UITools::onAddClick(b, [this] { OnStopBtnClick(); });
    }
}

// The index order P, R, N, D matches LetterNormal, LetterSelected and the gear values 0 to 3. Any
// other index gives null.
engine::Image* UIOperation::Letter(int index) const
{
    switch (index) {
    case 0:
        return image_p.Get();
    case 1:
        return image_r.Get();
    case 2:
        return image_n.Get();
    case 3:
        return image_d.Get();
    default:
        return nullptr;
    }
}

// The sprite belongs to the pad's child "bg"; with no pad or no such child nothing happens.
void UIOperation::PadSprite(EventListenerEx* pad, const char* sprite) const
{
    if (!pad) {
        return;
    }
    if (engine::Transform* bg = pad->GetTransform()->Find("bg")) {
        AtlasManager::GetInstance().AttachImage(bg->GetGameObject()->GetComponent<engine::Image>(), sprite, false);
    }
}

// Replaces all six delegates at once. Five of them share a type, so swapped arguments would still
// compile: the order matters.
void UIOperation::SetFunc(VoidDelegate stop, VoidDelegate youMenUp, VoidDelegate youMenDown, VoidDelegate shaCheUp,
                          VoidDelegate shaCheDown, FloatDelegate lever)
{
    stopFunc = std::move(stop);
    YouMenUp = std::move(youMenUp);
    YouMenDown = std::move(youMenDown);
    ShaCheUp = std::move(shaCheUp);
    ShaCheDown = std::move(shaCheDown);
    sliderFunc = std::move(lever);
}

// The delegate runs before the sprite changes, here and in the three handlers below.
void UIOperation::onYouMenDown()
{
    YouMenDown();
    PadSprite(YouMenEventListener.Get(), YouMenPress);
}

void UIOperation::onYouMenUp()
{
    YouMenUp();
    PadSprite(YouMenEventListener.Get(), YouMenNormal);
}

void UIOperation::onShaCheDown()
{
    ShaCheDown();
    PadSprite(ShaChaEventListener.Get(), ShaChePress);
}

void UIOperation::onShaCheUp()
{
    ShaCheUp();
    PadSprite(ShaChaEventListener.Get(), ShaCheNormal);
}

void UIOperation::OnStopBtnClick() { stopFunc(); }

// Rounds to the nearest gear and clamps it, so the array lookups stay in range: 1.6 gives 2, which
// is N, and 3.7 rounds to 4 and is held at 3, which is D. A repeat of the current gear is not
// filtered out and runs the delegate and the sound again.
void UIOperation::onValueChanged(float value)
{
    const int gear = std::clamp(static_cast<int>(std::lround(value)), 0, 3);
    // The earlier gear is not stored, so all four letters go back to normal before one is
    // selected.
    for (int i = 0; i < 4; ++i) {
        AtlasManager::GetInstance().AttachImage(Letter(i), LetterNormal[static_cast<std::size_t>(i)], true);
    }
    engine::Image* letter = Letter(gear);
    AtlasManager::GetInstance().AttachImage(letter, LetterSelected[static_cast<std::size_t>(gear)], true);
    sliderFunc(static_cast<float>(gear));
    if (engine::Transform* highlight = Anim.Get(); highlight && letter) {
        // A tween still running from the last change would compete for the position. Only y is
        // taken from the letter; x and z stay the highlight's own.
        engine::KillTweens(highlight, engine::TweenKind::Position);
        engine::Vector3 to = highlight->Position();
        to.y = letter->GetTransform()->Position().y;
        engine::TweenMove(*highlight, to, HighlightSeconds, true)->SetEase(engine::Ease::OutQuint);
    }
    if (const auto& c = ConstValueDataProvider::GetInstance().BaseConfig()) {
        if (auto* music = MusicManager::GetInstance()) {
            music->PlaySoundEffect(c->Sound_huandang, 0.0f, false, 0.5f);
        }
    }
}

// Moves the lever only. Letters, highlight and delegate change in onValueChanged, which Awake
// hooks to the slider.
void UIOperation::SetSlider(float value)
{
    if (auto* s = slider.Get()) {
        s->setValue(value);
    }
}

// Hides the markers but keeps them in items for reuse.
void UIOperation::Clear()
{
    for (auto& marker : items) {
        if (auto* go = marker.Get()) {
            go->SetActive(false);
        }
    }
}

// Sets up the row for num slots numbered from 1; zero or less leaves it empty. The template is
// hidden even when there is no grid.
void UIOperation::SetParkingSlotItems(int32_t num, bool isRight)
{
    Clear();
    if (auto* original = item.Get()) {
        original->SetActive(false);
    }
    if (!grid || !item) {
        return;
    }
    std::vector<engine::GameObject*> shown;
    for (int32_t n = 1; n <= num; ++n) {
        engine::GameObject* go = UITools::GetOneCached(&items, grid->GetGameObject(), item.Get());
        if (!go) {
            continue;
        }
        go->SetName(std::to_string(n));
        go->SetActive(true);
        if (auto* marker = go->GetComponent<UIOperationParkingSlotItem>()) {
            marker->SetIndex(n);
            marker->Show(UIOperationParkingSlotItem::ItemType::Gray);
        }
        shown.push_back(go);
    }
    // With three slots, 3, 2 and 1 are moved to the end in turn, which gives the row 3, 2, 1. The
    // order in items is not changed by this.
    if (!isRight) {
        // The left-handed layout mirrors the row: slot 1 comes last.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            (*it)->GetTransform()->SetAsLastSibling();
        }
    }
}

// num is the zero-based index of the last finished slot, while the labels start at 1. With num 1
// and five slots the first two become Succ, the third Target and the last two Gray; -1 makes the
// first one the Target.
void UIOperation::SetParkingSlotFinished(int32_t num)
{
    int32_t i = 0;
    for (auto& ref : items) {
        engine::GameObject* go = ref.Get();
        // Hidden markers, such as those left from a longer row, are not counted, so i is the place
        // among the shown ones.
        if (!go || !go->ActiveSelf()) {
            continue;
        }
        if (auto* marker = go->GetComponent<UIOperationParkingSlotItem>()) {
            using Kind = UIOperationParkingSlotItem::ItemType;
            marker->Show(i <= num ? Kind::Succ : (i == num + 1 ? Kind::Target : Kind::Gray));
        }
        ++i;
    }
}

void UIOperation::ShowBtnStopAndParkingPlotItems(bool show)
{
    if (auto* top = topRect.Get()) {
        top->SetActive(show);
    }
}

void UIOperation::Update()
{
    using engine::Input;
    using engine::KeyCode;
    // Desktop testing: the keys act like the pads and the lever without moving it.
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        // Key 1 selects P and also holds the brake until it is released; keys 2, 3 and 4 select R,
        // N and D.
        onShaCheDown();
        onValueChanged(0.0f);
    }
    if (Input::GetKeyUp(KeyCode::Alpha1)) {
        onShaCheUp();
    }
    if (Input::GetKeyDown(KeyCode::Alpha2)) {
        onValueChanged(1.0f);
    }
    if (Input::GetKeyDown(KeyCode::Alpha3)) {
        onValueChanged(2.0f);
    }
    if (Input::GetKeyDown(KeyCode::Alpha4)) {
        onValueChanged(3.0f);
    }
    if (Input::GetKeyDown(KeyCode::Q)) {
        // Q is the brake alone, with no gear change; W below is the throttle.
        onShaCheDown();
    }
    if (Input::GetKeyUp(KeyCode::Q)) {
        onShaCheUp();
    }
    if (Input::GetKeyDown(KeyCode::W)) {
        onYouMenDown();
    }
    if (Input::GetKeyUp(KeyCode::W)) {
        onYouMenUp();
    }
}
