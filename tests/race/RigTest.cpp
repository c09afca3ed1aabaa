// The first-person test rig on the engine's character controller: the joystick's
// deflection and knob, the body's walk and stop, the view's pitch limit, and a body that
// slides along a wall and never passes through it.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/JoystickScript.h"
#include "race/RegisterRaceTypes.h"
#include "race/fpsBody.h"
#include "race/fpsCamera.h"

namespace {

// Builds a canvas with a 300x300 joystick base and a 100x100 knob, then drives the stick by
// handing it pointer events directly instead of going through input. GoogleTest constructs the
// fixture anew for each test, so no deflection carries over from one test to the next.
class RigTest : public ::testing::Test {
protected:
    RigTest()
    {
        RegisterRaceTypes();
        engine::Screen::SetResolution(2208, 1242);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* base = engine::GameObject::Create("Joystick", canvas->GetTransform());
        auto* rect = base->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({300, 300});
        base->AddComponent<engine::Image>();
        auto* knob = engine::GameObject::Create("Knob", base->GetTransform());
        knob->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        knob->AddComponent<engine::Image>();
        // The script goes on after the knob and its image exist. The fixture never sets
        // handlerImage, so the script has to find the knob itself, and Knob() depends on that.
        stick = base->AddComponent<JoystickScript>();
        driver.Step();
        // The corners are read right after this, so the layout must be current or the centre would
        // be wrong.
        engine::Canvas::ForceUpdateCanvases();
        const auto c = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their average is the middle of the base.
        centre = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    // The offset is measured from the middle of the base. Half the base is 150, so 150 along one
    // axis is full deflection and 75 is half.
    void DragTo(engine::Vector2 offset)
    {
        engine::PointerEventData e;
        e.position = centre + offset;
        stick->OnDrag(e);
    }
    void Release()
    {
        engine::PointerEventData e;
        stick->OnPointerUp(e);
    }
    engine::Vector2 Knob() const
    {
        return dynamic_cast<engine::RectTransform*>(stick->handlerImage->GetTransform())->AnchoredPosition();
    }

    // Members are initialised before the constructor body runs, so the driver already exists when
    // the body creates the first objects.
    engine::TestDriver driver;
    JoystickScript* stick = nullptr;
    engine::Vector2 centre{0.0f};
};

TEST_F(RigTest, JoystickDeflectionAndKnob)
{
    struct Case {
        engine::Vector2 offset;
        engine::Vector3 direction;
        engine::Vector2 knob;
    } cases[] = {
        {{75, 0}, {0.5f, 0, 0}, {50, 0}},
        {{0, -150}, {0, 0, -1}, {0, -100}},
        {{400, 0}, {1, 0, 0}, {100, 0}},  // past the edge: length 1, the knob at a third
        {{300, 300}, {0.70710677f, 0, 0.70710677f}, {70.710677f, 70.710677f}},
    };
    // There is no release between cases, so each drag must fully replace the one before.
    for (const auto& c : cases) {
        DragTo(c.offset);
        EXPECT_NEAR(stick->InputDirection.x, c.direction.x, 1e-5f);
        EXPECT_EQ(stick->InputDirection.y, 0.0f);
        EXPECT_NEAR(stick->InputDirection.z, c.direction.z, 1e-5f);
        EXPECT_NEAR(Knob().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(Knob().y, c.knob.y, 1e-3f);
    }
    Release();
    EXPECT_EQ(stick->InputDirection, engine::Vector3(0.0f));
    EXPECT_EQ(Knob(), engine::Vector2(0.0f));
}

TEST_F(RigTest, BodyWalksAndStopsOnRelease)
{
    auto* body = engine::GameObject::Create("Body");
    body->AddComponent<engine::CharacterController>();
    auto* walk = body->AddComponent<fpsBody>();
    walk->Speed = 0.1f;
    walk->Joystick = stick;
    DragTo({0, 150});  // full forward
    driver.Step();
    // One step moves the body by Speed times deflection, 0.1 * 1.
    EXPECT_NEAR(body->GetTransform()->Position().z, 0.1f, 1e-5f);
    driver.Step();
    EXPECT_NEAR(body->GetTransform()->Position().z, 0.2f, 1e-5f);
    Release();
    // Taken after the release but before the step, so any coasting would break the exact
    // comparison.
    const auto at = body->GetTransform()->Position();
    driver.Step();
    EXPECT_EQ(body->GetTransform()->Position(), at);
}

TEST_F(RigTest, PitchHoldsAtNinety)
{
    auto* body = engine::GameObject::Create("Body");
    auto* cam = engine::GameObject::Create("Camera", body->GetTransform());
    auto* view = cam->AddComponent<fpsCamera>();
    view->mouseSensitivity = 10.0f;
    view->joystick = stick;
    view->playerBody = body->GetTransform();
    DragTo({0, 150});
    // At 10 degrees a step, 20 steps would give 200 without the limit; the ninth step already
    // reaches 90.
    for (int i = 0; i < 20; ++i) {
        driver.Step();
    }
    EXPECT_EQ(view->limit, 90.0f);
    // Looking up is a negative pitch, and -90 reads back as 270.
    EXPECT_NEAR(cam->GetTransform()->EulerAngles().x, 270.0f, 1e-3f);
    DragTo({150, 0});  // sideways turns the body
    driver.Step();
    EXPECT_NEAR(body->GetTransform()->EulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(RigTest, BodySlidesAlongAWallAndNeverThroughIt)
{
    auto* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({2, 0, 0});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {0.1f, 4, 40};
    // Spans -1 to 1 on each axis around the origin, where the body starts, so the body's first
    // moves begin inside it.
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {2, 2, 2};
    auto* body = engine::GameObject::Create("Body")->AddComponent<engine::CharacterController>();
    driver.Step();
    for (int i = 0; i < 10; ++i) {
        body->Move({0.5f, 0, 0.5f});
    }
    const auto p = body->GetTransform()->Position();
    // The wall's near face is at 2 - 0.05 = 1.95, and the body's radius of 0.5 keeps its centre at
    // 1.45 or less. Unhindered, ten moves would reach x = 5.
    EXPECT_LE(p.x, 2.0f - 0.05f - 0.5f + 1e-3f);
    // Shows that the body really came up to the wall and did not stop well short of it.
    EXPECT_GT(p.x, 1.3f);
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);  // the wall took nothing of the move along it
    EXPECT_TRUE(body->collisionFlags & engine::CharacterController::Sides);
    // The push is 100 times the wall's thickness, so testing only the end position for overlap
    // would find the body clear on the far side.
    body->Move({10, 0, 0});  // one big push: still this side
    EXPECT_LT(body->GetTransform()->Position().x, 2.0f);
    body->Move({0, 0, -1});  // the trigger does not block
    EXPECT_NEAR(body->GetTransform()->Position().z, 4.0f, 1e-3f);
}

}  // namespace
