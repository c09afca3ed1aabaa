/*
 * Turns object paths and screen points into queued input, then steps the driver so that the event
 * system handles it. The path actions share Target, which finds the object, takes its centre and
 * tests what the pointer would hit there; the point then goes to the matching At method. Their
 * result comes from that test, made before any input is queued, and not from what the UI did
 * afterwards.
 */
#include "engine/ui/testing/UiDriver.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

namespace {

// Walks up from the object and puts each parent's name in front, so the root ends up first, as in
// "Canvas/Panel/Button".
std::string PathOf(const GameObject& go)
{
    std::string path = go.Name();
    for (Transform* t = go.GetTransform()->Parent(); t; t = t->Parent()) path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

}  // namespace

UiDriver::UiDriver(TestDriver& driver, float frameDelta) : driver_(driver), frameDelta_(frameDelta)
{
    // EventSystem::current() takes no world argument, so this driver's world has to be made
    // current first. The actions that queue input repeat this call because another world may have
    // become current in between.
    driver_.GetWorld().MakeCurrent();
    EventSystem::current();
}

void UiDriver::Step(int frames)
{
    for (int i = 0; i < frames; ++i) driver_.Step(frameDelta_);
}

void UiDriver::StepSeconds(float seconds)
{
    // Rounds to the nearest frame count: at 1/60 s a frame, 0.5 s gives 30 frames, while 0.005 s
    // rounds to 0 and is raised to 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameDelta_)));
    Step(frames);
}

GameObject* UiDriver::Find(std::string_view path) const
{
    // Without a slash, substr takes the whole path as the first part, and slash stays npos to mark
    // a bare name.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // The first pass takes the path's first part as a root's name. A root that matches but lacks
    // the rest does not end the search, so a later root of the same name can still supply it.
    for (Scene* scene : driver_.GetWorld().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == first) {
                if (slash == std::string_view::npos) return root;
                if (Transform* t = root->GetTransform()->Find(path.substr(slash + 1))) return t->GetGameObject();
            }
        }
    }
    for (Scene* scene : driver_.GetWorld().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (Transform* t = root->GetTransform()->Find(path)) return t->GetGameObject();
        }
    }
    // Then below the nearest object anywhere named as the path's first part, so a path may
    // start at "PanelContainer" wherever the scene puts the container.
    std::vector<Transform*> level;
    for (Scene* scene : driver_.GetWorld().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            level.push_back(root->GetTransform());
        }
    }
    // Goes down one depth at a time, so the shallowest match wins over a deeper one of the same
    // name. Where the rest of the path is missing below a match, the search goes on into that
    // object's children.
    while (!level.empty()) {
        std::vector<Transform*> next;
        for (Transform* t : level) {
            if (t->GetGameObject()->Name() == first) {
                if (slash == std::string_view::npos) return t->GetGameObject();
                if (Transform* below = t->Find(path.substr(slash + 1))) return below->GetGameObject();
            }
            for (std::size_t i = 0; i < t->ChildCount(); ++i) {
                next.push_back(t->GetChild(i));
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

bool UiDriver::ScreenPositionOf(const GameObject& go, Vector2& out) const
{
    // Brings pending layout up to date before the corners are read; otherwise a change made since
    // the last frame could leave the centre out of date.
    Canvas::ForceUpdateCanvases();
    const auto* rt = dynamic_cast<const RectTransform*>(go.GetTransform());
    if (!rt) return false;
    const auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre even of a rotated rect: (100,
    // 40) and (300, 80) give (200, 60).
    const Vector3 c = (corners[0] + corners[2]) * 0.5f;
    out = {c.x, c.y};
    return true;
}

GameObject* UiDriver::HitAt(const Vector2& screenPosition) const
{
    EventSystem* es = EventSystem::current();
    return es ? es->RaycastTop(screenPosition) : nullptr;
}

bool UiDriver::Target(std::string_view path, Vector2& position, bool& reaches)
{
    // Clears the previous action's message, so after a path action LastError() speaks of that
    // action alone.
    error_.clear();
    reaches = false;
    GameObject* go = Find(path);
    if (!go) {
        error_ = "no object at " + std::string(path);
        return false;
    }
    if (!go->ActiveInHierarchy()) {
        error_ = std::string(path) + " is inactive";
        return false;
    }
    if (!ScreenPositionOf(*go, position)) {
        error_ = std::string(path) + " has no rect transform";
        return false;
    }
    // From here on the method returns true, since there is a point to send input to. A miss or a
    // covering object only leaves reaches false and sets the error. Hitting a descendant counts as
    // reaching, such as a label inside a button.
    GameObject* hit = HitAt(position);
    if (!hit) {
        error_ = std::string(path) + " takes no pointer (no raycast target at its centre)";
    } else if (hit != go && !hit->GetTransform()->IsChildOf(*go->GetTransform())) {
        error_ = std::string(path) + " is covered by " + PathOf(*hit);
    } else {
        reaches = true;
    }
    return true;
}

void UiDriver::PointerDown(const Vector2& p)
{
    pointer_ = p;
    Input::QueueMouseButton(0, true, p);
}

void UiDriver::PointerMove(const Vector2& p)
{
    pointer_ = p;
    Input::QueueMouseMove(p);
}

void UiDriver::PointerUp(const Vector2& p)
{
    pointer_ = p;
    Input::QueueMouseButton(0, false, p);
}

void UiDriver::ClickAt(const Vector2& p)
{
    driver_.GetWorld().MakeCurrent();
    PointerDown(p);
    // Both events are queued before the single step, so press and release fall in the same frame.
    PointerUp(p);
    Step();
}

bool UiDriver::Click(std::string_view path)
{
    driver_.GetWorld().MakeCurrent();
    Vector2 p;
    bool reaches = false;
    if (!Target(path, p, reaches)) return false;
    // A covered object is still clicked at: what covers it takes the click, as on a phone.
    ClickAt(p);
    return reaches;
}

void UiDriver::PressAt(const Vector2& p, float seconds)
{
    driver_.GetWorld().MakeCurrent();
    PointerDown(p);
    // Steps at least one frame even for zero seconds, so the release never shares a frame with the
    // press.
    StepSeconds(seconds);
    PointerUp(p);
    Step();
}

bool UiDriver::Press(std::string_view path, float seconds)
{
    driver_.GetWorld().MakeCurrent();
    Vector2 p;
    bool reaches = false;
    if (!Target(path, p, reaches)) return false;
    PressAt(p, seconds);
    return reaches;
}

void UiDriver::DragAt(const Vector2& from, const Vector2& to, int steps)
{
    driver_.GetWorld().MakeCurrent();
    // Keeps the division below from dividing by zero and guarantees at least one move.
    steps = std::max(steps, 1);
    PointerDown(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start, so rounding does not build up: 0 to 100 in 5
        // steps gives 20, 40, 60, 80, 100. With the press and release frames, the drag takes steps
        // + 2 frames.
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    PointerUp(to);
    Step();
}

bool UiDriver::Drag(std::string_view path, const Vector2& delta, int steps)
{
    driver_.GetWorld().MakeCurrent();
    Vector2 p;
    bool reaches = false;
    if (!Target(path, p, reaches)) return false;
    DragAt(p, p + delta, steps);
    return reaches;
}

bool UiDriver::Type(std::string_view path, const std::string& text, bool submit)
{
    // Click steps a frame, which lets the field take focus before the text is queued. If something
    // covers the field, nothing is typed, though the click has already gone to whatever covers it.
    if (!Click(path)) return false;
    Input::QueueText(text);
    if (submit) {
        Input::QueueKey(KeyCode::Return, true);
        Input::QueueKey(KeyCode::Return, false);
    }
    Step();
    return true;
}

void UiDriver::KeyDown(KeyCode key)
{
    driver_.GetWorld().MakeCurrent();
    Input::QueueKey(key, true);
    Step();
}

void UiDriver::KeyUp(KeyCode key)
{
    driver_.GetWorld().MakeCurrent();
    Input::QueueKey(key, false);
    Step();
}

void UiDriver::PressKey(KeyCode key)
{
    KeyDown(key);
    KeyUp(key);
}

// Each touch call steps its own frame, so two fingers put down by two calls land one frame apart.
void UiDriver::TouchBegin(int finger, const Vector2& p)
{
    driver_.GetWorld().MakeCurrent();
    Input::QueueTouch(finger, TouchPhase::Began, p);
    Step();
}

void UiDriver::TouchMove(int finger, const Vector2& p)
{
    driver_.GetWorld().MakeCurrent();
    Input::QueueTouch(finger, TouchPhase::Moved, p);
    Step();
}

void UiDriver::TouchEnd(int finger, const Vector2& p)
{
    driver_.GetWorld().MakeCurrent();
    Input::QueueTouch(finger, TouchPhase::Ended, p);
    Step();
}

}  // namespace engine::testing
