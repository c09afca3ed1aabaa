/*
 * Turns queued input events into a per-frame snapshot and serves it through static queries. The
 * Queue functions append to the current event system's InputState, and the queries read that same
 * state. Within a frame, BeginFrame has to clear the previous frame's edges before Apply takes in
 * the events, and UpdateAxes has to follow so that the axes see the keys now held.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

InputState* State()
{
    EventSystem* es = EventSystem::current();
    return es ? &es->input() : nullptr;
}

const InputState& StateOrIdle()
{
    // Static because callers receive a reference that must outlive this call. With no event
    // system, queries see no keys or touches, and acceleration keeps its default of (0, 0, -1).
    static const InputState idle;
    const InputState* s = State();
    return s ? *s : idle;
}

KeyCode MouseKey(int button)
{
    return button == 0 ? KeyCode::Mouse0 : button == 1 ? KeyCode::Mouse1 : KeyCode::Mouse2;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

// Clears what lasts one frame: press and release edges, scroll and touch movement. Held keys, held
// buttons and the mouse position carry over.
void InputState::BeginFrame()
{
    down.clear();
    up.clear();
    for (int i = 0; i < 3; ++i) {
        mouseDown[i] = false;
        mouseUp[i] = false;
    }
    scroll = {0.0f, 0.0f};
    // Ended touches are dropped here and not in Apply, so components get one frame in which to see
    // the Ended or Canceled phase.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.0f, 0.0f};
    }
}

void InputState::Apply(const InputEvent& e, float frameDelta)
{
    switch (e.kind) {
    case InputEvent::Kind::Key:
        if (e.down) {
            // insert().second is false for a key already held, so a repeated press gives no second
            // down edge. A press and release in one frame leave the key in both down and up, but
            // not in held.
            if (held.insert(e.key).second) down.insert(e.key);
        } else if (held.erase(e.key) > 0) {
            up.insert(e.key);
        }
        break;
    case InputEvent::Kind::MouseButton:
        if (!ValidButton(e.button)) break;
        mousePosition = e.position;
        // Both edge tests compare with the old mouseHeld value, so they must come before it is
        // overwritten.
        if (e.down && !mouseHeld[e.button]) mouseDown[e.button] = true;
        if (!e.down && mouseHeld[e.button]) mouseUp[e.button] = true;
        mouseHeld[e.button] = e.down;
        // Buttons are mirrored as key codes, which lets GetKey(KeyCode::Mouse0) and anyKey see
        // them too.
        if (e.down) {
            if (held.insert(MouseKey(e.button)).second) down.insert(MouseKey(e.button));
        } else if (held.erase(MouseKey(e.button)) > 0) {
            up.insert(MouseKey(e.button));
        }
        break;
    case InputEvent::Kind::MouseMove: mousePosition = e.position; break;
    // Several scroll events in a frame add up, whereas for mouse moves the last position wins.
    case InputEvent::Kind::Scroll: scroll += e.position; break;
    case InputEvent::Kind::Touch: {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            // If the finger is still listed, say because it lifted earlier in this frame, its
            // entry is reused with one more tap. Once BeginFrame has removed it, the count starts
            // at 1 again.
            if (it == touches.end()) {
                touches.push_back({e.fingerId, e.position, {0.0f, 0.0f}, frameDelta, 1, TouchPhase::Began});
            } else {
                *it = {e.fingerId, e.position, {0.0f, 0.0f}, frameDelta, it->tapCount + 1, TouchPhase::Began};
            }
        } else if (it != touches.end()) {
            // Must run before position is overwritten. Moves from x 10 to 14 to 20 in one frame
            // add 4 and 6, a delta of 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            it->deltaTime = frameDelta;
            // A touch that began this frame reports Began until the next frame.
            if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) it->phase = e.phase;
        }
        break;
    }
    case InputEvent::Kind::Text: break;
    }
}

// Opposite keys cancel to 0, while two keys for the same direction still give 1. An unknown axis
// name reads 0.
float InputState::Raw(std::string_view axis) const
{
    auto has = [this](KeyCode k) { return held.count(k) > 0; };
    float v = 0.0f;
    if (axis == "Horizontal") {
        if (has(KeyCode::D) || has(KeyCode::RightArrow)) v += 1.0f;
        if (has(KeyCode::A) || has(KeyCode::LeftArrow)) v -= 1.0f;
    } else if (axis == "Vertical") {
        if (has(KeyCode::W) || has(KeyCode::UpArrow)) v += 1.0f;
        if (has(KeyCode::S) || has(KeyCode::DownArrow)) v -= 1.0f;
    } else if (axis == "Mouse ScrollWheel") {
        v = scroll.y;
    }
    return v;
}

void InputState::UpdateAxes(float dt)
{
    // Moves value towards target by at most rate, with min and max preventing overshoot. With dt
    // 0.1 and D held, horizontal goes 0.3, 0.6, 0.9, then stops at 1.
    auto step = [dt](float value, float target) {
        const float rate = 3.0f * dt;
        // Turning round snaps through zero first.
        if (target != 0.0f && value != 0.0f && (target > 0.0f) != (value > 0.0f)) value = 0.0f;
        if (value < target) return std::min(value + rate, target);
        if (value > target) return std::max(value - rate, target);
        return value;
    };
    horizontal = step(horizontal, Raw("Horizontal"));
    vertical = step(vertical, Raw("Vertical"));
}

bool Input::GetKey(KeyCode key) { return StateOrIdle().held.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return StateOrIdle().down.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return StateOrIdle().up.count(key) > 0; }
bool Input::anyKey() { return !StateOrIdle().held.empty(); }
bool Input::anyKeyDown() { return !StateOrIdle().down.empty(); }

float Input::GetAxis(std::string_view name)
{
    const InputState& s = StateOrIdle();
    if (name == "Horizontal") return s.horizontal;
    if (name == "Vertical") return s.vertical;
    // Only the two smoothed axes are stored; other names, such as the scroll wheel, read their raw
    // value.
    return s.Raw(name);
}

float Input::GetAxisRaw(std::string_view name) { return StateOrIdle().Raw(name); }

// The range check comes first so that a bad button number never indexes the three-element array.
bool Input::GetMouseButton(int b) { return ValidButton(b) && StateOrIdle().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && StateOrIdle().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && StateOrIdle().mouseUp[b]; }

Vector3 Input::mousePosition()
{
    const Vector2 p = StateOrIdle().mousePosition;
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return StateOrIdle().scroll; }

int Input::touchCount() { return static_cast<int>(StateOrIdle().touches.size()); }

Touch Input::GetTouch(int index)
{
    const auto& t = StateOrIdle().touches;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // value.
    if (index < 0 || static_cast<std::size_t>(index) >= t.size()) throw std::out_of_range("Input::GetTouch: no such touch");
    return t[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() { return StateOrIdle().touches; }

Vector3 Input::acceleration() { return StateOrIdle().acceleration; }

void Input::SetAcceleration(const Vector3& a)
{
    // Written straight into the state, not queued, so it can be read at once; without an event
    // system the value is dropped.
    if (InputState* s = State()) s->acceleration = a;
}

void Input::Queue(InputEvent e)
{
    if (InputState* s = State()) s->queue.push_back(std::move(e));
}

namespace {

// The fields not set here keep their defaults, so each Queue function fills in just what its kind
// of event needs.
InputEvent Make(InputEvent::Kind kind, const Vector2& position = {0.0f, 0.0f})
{
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}

}  // namespace

void Input::QueueKey(KeyCode key, bool down)
{
    InputEvent e = Make(InputEvent::Kind::Key);
    e.key = key;
    e.down = down;
    Queue(std::move(e));
}

void Input::QueueMouseButton(int button, bool down, const Vector2& position)
{
    InputEvent e = Make(InputEvent::Kind::MouseButton, position);
    e.button = button;
    e.down = down;
    Queue(std::move(e));
}

void Input::QueueMouseMove(const Vector2& position) { Queue(Make(InputEvent::Kind::MouseMove, position)); }
void Input::QueueScroll(const Vector2& delta) { Queue(Make(InputEvent::Kind::Scroll, delta)); }

void Input::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position)
{
    InputEvent e = Make(InputEvent::Kind::Touch, position);
    e.fingerId = fingerId;
    e.phase = phase;
    Queue(std::move(e));
}

void Input::QueueText(std::string text)
{
    InputEvent e = Make(InputEvent::Kind::Text);
    e.text = std::move(text);
    Queue(std::move(e));
}

}  // namespace engine
