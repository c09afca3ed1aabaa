#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Input.h"

namespace engine {

class GameObject;
class TestDriver;

namespace testing {

// Drives the UI of a world the way a player would, for tests of screens: clicks, presses,
// drags and typing at an object (by path) or a screen position, through the real event
// system, so whatever lies on top (a backdrop, a dialog) takes the pointer as it would on
// a phone. Every action steps the frames it needs at the driver's frame delta.
//
//     engine::TestDriver driver;
//     engine::testing::UiDriver ui(driver);
//     EXPECT_TRUE(ui.Click("PanelContainer/UIConfirm/Anchor/btn_confirm")) << ui.LastError();
//     ui.Type("PanelContainer/UISearch/input", "123456");
//     ui.StepSeconds(0.5f);
//
// A path is looked up from the roots of every scene: "Canvas/PanelContainer/X" from the
// root "Canvas", or "PanelContainer/X" below any root.
class UiDriver {
public:
    explicit UiDriver(TestDriver& driver, float frameDelta = 1.0f / 60.0f);

    void Step(int frames = 1);
    void StepSeconds(float seconds);  // whole frames, at least one
    float FrameDelta() const { return frameDelta_; }

    GameObject* Find(std::string_view path) const;
    // The centre of the object's rect on the screen; false when it has no rect.
    bool ScreenPositionOf(const GameObject& go, Vector2& out) const;
    // The top-most object the pointer hits at a screen point, or none.
    GameObject* HitAt(const Vector2& screenPosition) const;

    // A press and release at the object's centre in one frame. True when the pointer hit
    // the object or one of its descendants; otherwise false, and LastError() says whether
    // the object is missing, inactive or covered (and by what).
    bool Click(std::string_view path);
    void ClickAt(const Vector2& screenPosition);
    // A press held for the given seconds (frames stepped while held), then released.
    bool Press(std::string_view path, float seconds);
    void PressAt(const Vector2& screenPosition, float seconds);
    // A press at the object's centre, moved by delta in the given number of frames, released.
    bool Drag(std::string_view path, const Vector2& delta, int steps = 5);
    void DragAt(const Vector2& from, const Vector2& to, int steps = 5);
    // Clicks the field to focus it, types the text and, with submit, presses Return.
    bool Type(std::string_view path, const std::string& text, bool submit = true);

    // Single pointer steps (no frame stepped).
    void PointerDown(const Vector2& screenPosition);
    void PointerMove(const Vector2& screenPosition);
    void PointerUp(const Vector2& screenPosition);

    void KeyDown(KeyCode key);  // queued, then one frame
    void KeyUp(KeyCode key);
    void PressKey(KeyCode key);  // down in one frame, up in the next

    void TouchBegin(int finger, const Vector2& position);  // queued, then one frame
    void TouchMove(int finger, const Vector2& position);
    void TouchEnd(int finger, const Vector2& position);

    const std::string& LastError() const { return error_; }

private:
    // Finds the object and its centre (false when it cannot be pointed at); reaches tells
    // whether the pointer there would hit it.
    bool Target(std::string_view path, Vector2& position, bool& reaches);

    TestDriver& driver_;
    float frameDelta_;
    Vector2 pointer_{0.0f, 0.0f};
    std::string error_;
};

}  // namespace testing
}  // namespace engine
