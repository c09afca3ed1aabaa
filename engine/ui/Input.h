#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    Vector2 deltaPosition{0.0f, 0.0f};
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Raw input waiting for the next frame's input phase, in the order it happened.
struct InputEvent {
    enum class Kind { Key, MouseButton, MouseMove, Scroll, Touch, Text };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    int button = 0;
    Vector2 position{0.0f, 0.0f};
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
};

// Keyboard, mouse, touches and the device acceleration, as components read them during a
// frame. The state changes only in the input phase of a frame, from the queued events
// (the headless runner's or a test's); outside a world everything reads as idle.
// Axes "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows) move
// towards their keys' direction at 3 units a second and fall back at 3; raw axes jump.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range past the end
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return true; }

    static Vector3 acceleration();
    static void SetAcceleration(const Vector3& a);

    // Feeding input (the runner, the test harness).
    static void Queue(InputEvent e);
    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down, const Vector2& position);
    static void QueueMouseMove(const Vector2& position);
    static void QueueScroll(const Vector2& delta);
    static void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position);
    // Characters typed into the focused input field ("\n" submits a single-line field).
    static void QueueText(std::string text);
};

// The per-world state behind Input, kept by the event system.
struct InputState {
    std::set<KeyCode> held, down, up;
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector2 mousePosition{0.0f, 0.0f};
    Vector2 scroll{0.0f, 0.0f};
    std::vector<Touch> touches;
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    float horizontal = 0.0f;
    float vertical = 0.0f;
    std::vector<InputEvent> queue;

    void BeginFrame();
    void Apply(const InputEvent& e, float frameDelta);
    void UpdateAxes(float dt);
    float Raw(std::string_view axis) const;
};

}  // namespace engine
