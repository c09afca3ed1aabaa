/*
 * Turns finger drags over the layer into camera orbit and zoom amounts. Pointer down and up keep
 * the list of touches; a drag reads that list before and after moving the dragged finger's entry,
 * and one finger gives a rotation, more give a zoom. The result goes first to the owning screen,
 * if one is found, and then out as an event.
 */
#include "race/CameraTouchController.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "app/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "race/RaceControlOwners.h"
#include "ui/framework/IPanel.h"

void CameraTouchController::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void CameraTouchController::OnPointerDown(engine::PointerEventData& e)
{
    // A pointer id already in the list gets its position replaced, so a repeated press cannot
    // count one finger twice in Spread.
    for (auto& [id, pos] : touches) {
        if (id == e.pointerId) {
            pos = e.position;
            return;
        }
    }
    touches.emplace_back(e.pointerId, e.position);
}

void CameraTouchController::OnPointerUp(engine::PointerEventData& e)
{
    std::erase_if(touches, [&](const auto& t) { return t.first == e.pointerId; });
}

float CameraTouchController::Spread() const
{
    // One finger has no spread; dividing by no pairs would make the zoom NaN.
    if (touches.size() < 2) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (std::size_t i = 1; i < touches.size(); ++i) {
        sum += glm::distance(touches[i - 1].second, touches[i].second);
    }
    return sum / static_cast<float>(touches.size() - 1);
}

ICameraTouchOwner* CameraTouchController::Owner() const
{
    engine::GameObject* go = panel.Get();
    if (!go) {
        return nullptr;
    }
    // The first IPanel on the object settles the answer: if its name is not one of the four, the
    // result is null and later components are not tried.
    for (engine::Component* c : go->GetComponents<engine::Component>()) {
        auto* p = dynamic_cast<IPanel*>(c);
        if (!p) {
            continue;
        }
        const std::string name = p->UIname();
        if (name == "RacePanel" || name == "UIChallengeRace" || name == "UIBianJi" || name == "UIBianJiRace") {
            return dynamic_cast<ICameraTouchOwner*>(c);
        }
        return nullptr;
    }
    return nullptr;
}

void CameraTouchController::OnDrag(engine::PointerEventData& e)
{
    // Count and spread are taken before the new position is stored, because the zoom needs the old
    // spread.
    const bool one = touches.size() == 1;
    const float s0 = Spread();
    bool recorded = false;
    for (auto& [id, pos] : touches) {
        if (id == e.pointerId) {
            pos = e.position;
            recorded = true;
        }
    }
    if (!recorded) {
        touches.emplace_back(e.pointerId, e.position);
    }
    if (one) {
        engine::Vector2 size{1.0f, 1.0f};
        if (auto* rect = rectTransform.Get()) {
            const auto r = rect->GetRect();
            size = {std::max(r.width, 1.0f), std::max(r.height, 1.0f)};
        }
        // A drag over a quarter of the width gives 45 degrees of yaw; upward and downward drags
        // get the opposite sign of delta.y.
        const float dx = e.delta.x / size.x * 180.0f;
        const float dy = e.delta.y / size.y * -90.0f;
        if (auto* owner = Owner()) {
            owner->RotateCamera(dx, dy);
        }
        EventManager::GetInstance().SendEvent(IEventType::New_RotateCamera, engine::Vector2(dx, dy));
        return;
    }
    // Fingers moving apart give a negative delta: a spread going from 200 to 260 sends -18.
    const float delta = (s0 - Spread()) * 0.3f;
    if (auto* owner = Owner()) {
        owner->ZoomCamera(delta);
    }
    EventManager::GetInstance().SendEvent(IEventType::New_ZoomCamera, delta);
}
