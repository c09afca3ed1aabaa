// The truck template driven on a flat ground through the input axes, with its trailer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/GameObject.h"
#include "engine/TestDriver.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Input.h"
#include "race/RegisterRaceTypes.h"
#include "race/TrailerController.h"
#include "race/TruckController.h"

using namespace engine;

namespace {

// Drives the truck template through a simulated world with queued key presses and checks gearbox,
// wheels, brakes and trailer as it goes. A Yard holds the world with ground, truck and trailer,
// and its Frames method advances it in fixed steps of Dt, so frame counts are times: 50 frames
// make one second. A key stays down until it is queued as released, so a test presses it once and
// then steps. The last test does no driving and checks that bad component fields stop a template
// from being instantiated.
constexpr float Dt = 0.02f;
const std::string TruckKey = "Assets/ResourcesDynamic/Prefab/Cars/Truck_01.prefab";
const std::string NoDriveKey = "Assets/ResourcesDynamic/Prefab/Cars/Truck_NoDrive.prefab";

// Updates the asset system up to ten times until the load is done. The result is cached by key
// even when it is null, so a key that failed is not tried again in this process and callers must
// check for null. The asset system is local; the shared pointer keeps the template alive after it
// is gone. CARSPOT_SOURCE_DIR, if set, wins over the path compiled in.
std::shared_ptr<Template> LoadTemplate(const std::string& key)
{
    static std::map<std::string, std::shared_ptr<Template>> cache;
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    AssetSystem assets;
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    assets.SetContentRoot(std::filesystem::path(src ? src : CARSPOT_TEST_SOURCE_DIR) / "assets");
    auto init = assets.Initialize();
    assets.Update();
    auto op = assets.LoadAsset(key, AssetKind::Template);
    for (int i = 0; i < 10 && !op->IsDone(); ++i) {
        assets.Update();
    }
    auto t = std::dynamic_pointer_cast<Template>(op->Result());
    cache[key] = t;
    return t;
}

// A truck on a ground box in a world of its own.
struct Yard {
    explicit Yard(const std::string& key)
    {
        RegisterRaceTypes();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top is at y 0. The truck starts 0.1 above
        // it and has to settle before its wheels can be checked.
        ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->size = Vector3(400.0f, 1.0f, 400.0f);
        auto t = LoadTemplate(key);
        // After a failed load root, truck and trailer stay null, so tests check truck before using
        // it.
        if (!t) {
            return;
        }
        root = Instantiate(*t);
        root->GetTransform()->SetPosition({0.0f, 0.1f, 0.0f});
        truck = root->GetComponent<TruckController>();
        if (Transform* tr = root->GetTransform()->Find("Trailer")) {
            trailer = tr->GetGameObject()->GetComponent<TrailerController>();
        }
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            driver.Step(Dt);
        }
    }

    // Members are initialised before the constructor body runs, so the driver exists before the
    // first object is created.
    TestDriver driver;
    GameObject* root = nullptr;
    TruckController* truck = nullptr;
    TrailerController* trailer = nullptr;
};

// Road speed at which the gearbox should leave the gear with this ratio. Each unit of load raises
// the rpm limit by a tenth of its base value; dividing by both ratios gives wheel rpm, 0.10472 (2
// * pi / 60) makes that radians per second, and the radius turns it into speed. Neither ratio may
// be zero.
float ShiftUpSpeed(const TruckController& t, float load, float ratio)
{
    const float r = t.axleInfos[0].leftWheel.collider.Get()->radius;
    return static_cast<float>(t.transmission.shiftUpRpm) * (1.0f + load / 10.0f) / t.transmission.finalGearRatio /
           ratio * r * 0.10472f;
}

TEST(TruckDrive, DrivesOffShiftsUpBrakesAndReverses)
{
    Yard yard(TruckKey);
    ASSERT_TRUE(yard.truck);
    ASSERT_TRUE(yard.trailer);
    TruckController& t = *yard.truck;
    yard.Frames(75);
    for (const auto& axle : t.axleInfos) {
        EXPECT_TRUE(axle.leftWheel.collider.Get()->isGrounded());
        EXPECT_TRUE(axle.rightWheel.collider.Get()->isGrounded());
    }
    EXPECT_LT(t.speed, 0.02f) << "settled";
    EXPECT_EQ(t.transmission.gear, 1);  // standing without input: neutral
    const float trailerStartZ = yard.trailer->GetTransform()->Position().z;

    Input::QueueKey(KeyCode::W, true);
    float prevSpeed = t.speed;
    float prevLoad = t.engine.load;
    int prevGear = t.transmission.gear;
    bool shifted = false;
    // Stops at the first shift from gear 2 to 3, or gives up after 1500 steps, which is 30
    // seconds.
    for (int i = 0; i < 1500 && !shifted; ++i) {
        yard.Frames(1);
        if (prevGear == 2 && t.transmission.gear == 3) {
            // The gearbox shifted on the speed and load of the step before.
            const float up = ShiftUpSpeed(t, prevLoad, t.transmission.Ratio(2));
            EXPECT_GT(prevSpeed, up);
            EXPECT_GT(prevSpeed, 4.0f);
            // The shift must come in the step right after the limit is passed, so the overshoot is
            // at most what one step of 0.02 s adds.
            EXPECT_LT(prevSpeed, up + 0.2f);
            shifted = true;
        }
        EXPECT_FALSE(t.brake);
        prevSpeed = t.speed;
        prevLoad = t.engine.load;
        prevGear = t.transmission.gear;
    }
    ASSERT_TRUE(shifted) << "speed " << t.speed << " gear " << t.transmission.gear;
    EXPECT_GT(t.velocity, 4.0f);
    // The trailer came along on its joint.
    const Transform* tr = yard.trailer->GetTransform();
    EXPECT_GT(tr->Position().z - trailerStartZ, 10.0f);
    const auto* joint = tr->GetGameObject()->GetComponent<HingeJoint>();
    ASSERT_TRUE(joint->IsConnected());
    // The same hitch point computed from both bodies; a gap between the two would mean that the
    // joint had pulled apart.
    const Vector3 hitchOnTrailer = tr->TransformPoint(joint->anchor);
    const Vector3 hitchOnTruck = yard.root->GetTransform()->TransformPoint(Vector3(0.0f, 1.2f, -2.5f));
    EXPECT_LT(glm::length(hitchOnTrailer - hitchOnTruck), 0.05f);
    EXPECT_EQ(yard.trailer->tractor.Get(), yard.root);
    EXPECT_EQ(yard.trailer->axleNo, 4.0f);
    // Rolling, the trailer's wheels get a little motor torque and no brake.
    const WheelCollider* tw = yard.trailer->trailerAxleInfos[0].leftWheel.collider.Get();
    EXPECT_EQ(tw->motorTorque, 5.0f);
    EXPECT_EQ(tw->brakeTorque, 0.0f);

    // Wheel visuals follow their colliders.
    for (const auto& axle : t.axleInfos) {
        for (const WheelInfo* w : {&axle.leftWheel, &axle.rightWheel}) {
            Vector3 p;
            Quaternion q;
            w->collider.Get()->GetWorldPose(p, q);
            // A visual may trail its collider by one step of travel: at speed 5 the allowance is 5
            // * 0.02 + 0.02 = 0.12.
            EXPECT_LT(glm::length(w->visual.Get()->Position() - p), t.speed * Dt + 0.02f);
        }
    }

    // Pulled back: brakes first, then reverse.
    Input::QueueKey(KeyCode::W, false);
    Input::QueueKey(KeyCode::S, true);
    bool braked = false;
    bool trailerBraked = false;
    bool wasBraking = false;
    // Velocity is signed, so the loop runs through the stop and ends once the truck rolls
    // backwards at 0.5 or faster.
    for (int i = 0; i < 1500 && t.velocity > -0.5f; ++i) {
        yard.Frames(1);
        if (t.brake) {
            braked = true;
            // Once the truck is really reversing the brake must be off, or holding S would work
            // against the reverse gear.
            EXPECT_GT(t.velocity, -0.3f);
            // Checked from the second braking step in a row, which leaves the trailer one step to
            // follow the truck's brake.
            if (wasBraking) {
                trailerBraked = true;
                // The brake torque is divided by the trailer's axleNo of 4, which gives 25000 on
                // this wheel.
                EXPECT_EQ(tw->brakeTorque, 100000.0f / 4.0f);
            }
        }
        wasBraking = t.brake;
    }
    EXPECT_TRUE(braked);
    EXPECT_TRUE(trailerBraked);
    EXPECT_LT(t.velocity, -0.5f);
    EXPECT_EQ(t.transmission.gear, 0);
}

TEST(TruckDrive, AllWheelDriveGivesALiftedWheelNoTorque)
{
    Yard yard(TruckKey);
    ASSERT_TRUE(yard.truck);
    TruckController& t = *yard.truck;
    yard.Frames(50);
    Input::QueueKey(KeyCode::W, true);
    yard.Frames(100);
    ASSERT_TRUE(t.awd);
    // Lift the rear axle's left wheel clear of the ground.
    WheelCollider* lifted = t.axleInfos[2].leftWheel.collider.Get();
    lifted->GetTransform()->SetLocalPosition(lifted->GetTransform()->LocalPosition() + Vector3(0.0f, 3.0f, 0.0f));
    // The grounded state changes only as the world steps, so the lifted wheel needs frames before
    // it is checked.
    yard.Frames(2);
    EXPECT_FALSE(lifted->isGrounded());
    for (int i = 0; i < 20; ++i) {
        yard.Frames(1);
        EXPECT_EQ(t.axleInfos[2].leftWheel.torque, 0.0f);
        EXPECT_EQ(lifted->motorTorque, 0.0f);
        // With the left wheel in the air the right one gets the axle's whole torque, not half. A
        // slipping wheel is left out, as its torque may differ.
        if (!t.axleInfos[2].rightWheel.slip) {
            EXPECT_FLOAT_EQ(t.axleInfos[2].rightWheel.torque, t.axleInfos[2].torque);
        }
    }
    // Without torque on the axle, the zeros on the lifted wheel would prove nothing.
    EXPECT_NE(t.axleInfos[2].torque, 0.0f);
}

// Compared byte by byte with memcmp, so a new field must not bring in padding or pointers, whose
// bytes can differ between equal runs.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Drives forward for 150 recorded steps, steering from step 61 on, then pulls back for another
// 150. Each step adds two poses, truck first and trailer second, so a full run gives 600. Every
// call builds its own Yard, so only the cached template is shared between runs. It returns an
// empty list if the truck failed to load.
std::vector<Pose> RunScript()
{
    Yard yard(TruckKey);
    std::vector<Pose> poses;
    if (!yard.truck) {
        return poses;
    }
    auto record = [&] {
        for (const GameObject* go : {yard.root, yard.trailer->GetGameObject()}) {
            poses.push_back({go->GetTransform()->Position(), go->GetTransform()->Rotation()});
        }
    };
    yard.Frames(30);
    Input::QueueKey(KeyCode::W, true);
    for (int i = 0; i < 150; ++i) {
        yard.Frames(1);
        record();
        if (i == 60) {
            Input::QueueKey(KeyCode::D, true);
        }
    }
    Input::QueueKey(KeyCode::D, false);
    Input::QueueKey(KeyCode::W, false);
    Input::QueueKey(KeyCode::S, true);
    for (int i = 0; i < 150; ++i) {
        yard.Frames(1);
        record();
    }
    return poses;
}

TEST(TruckDrive, TheSameInputsGiveBitIdenticalPoses)
{
    const auto a = RunScript();
    const auto b = RunScript();
    // The sizes must match first, because memcmp reads as many bytes from b as a holds.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)), 0);
    // It did drive off and turn.
    EXPECT_GT(glm::length(a[298].position - a[0].position), 2.0f);
    // Even indexes are the truck, and 298 = 2 * 149 is its last pose before W is released. Without
    // this check, two runs that both stood still would pass as identical.
    EXPECT_GT(std::fabs(glm::eulerAngles(a[298].rotation).y), 0.05f);
}

TEST(TruckDrive, AMinuteWithoutDrivenAxlesLeavesNoNaN)
{
    Yard yard(NoDriveKey);
    ASSERT_TRUE(yard.truck);
    TruckController& t = *yard.truck;
    Input::QueueKey(KeyCode::W, true);
    Input::QueueKey(KeyCode::D, true);
    // 3000 steps of 0.02 s make the minute. The values are checked at each step, and a NaN would
    // fail too, as it equals nothing. ASSERT stops at the first bad step instead of reporting
    // thousands.
    for (int i = 0; i < 3000; ++i) {
        yard.Frames(1);
        ASSERT_EQ(t.motorAxleCount, 0);
        ASSERT_EQ(t.transmission.toEngineRpm, 0.0f);
        for (const auto& axle : t.axleInfos) {
            ASSERT_EQ(axle.leftWheel.collider.Get()->motorTorque, 0.0f);
            ASSERT_EQ(axle.rightWheel.collider.Get()->motorTorque, 0.0f);
        }
    }
    const Vector3 p = yard.root->GetTransform()->Position();
    const Quaternion q = yard.root->GetTransform()->Rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, t.velocity, t.engine.currentRpm, t.transmission.toWheelTorque}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    // W was held all along, so a truck that moves would be getting drive from somewhere other than
    // its axles.
    EXPECT_LT(t.speed, 0.5f);
}

TEST(TruckDrive, MalformedVehicleFieldsAreRejected)
{
    RegisterRaceTypes();
    TestDriver driver;
    // Each text is valid JSON, so parsing succeeds and the AssetError has to come from Instantiate
    // reading the fields. The misspelt "motorr" must be refused, not ignored, and "Nope" names no
    // object, as the template's one node is "Bad".
    struct Case {
        const char* what;
        const char* fields;
    } cases[] = {
        {"unknown axle field", R"({"axleInfos": [{"motorr": true}]})"},
        {"axle not an object", R"({"axleInfos": [3]})"},
        {"wheel ref to nothing", R"({"axleInfos": [{"leftWheel": {"collider": {"ref": "Nope"}}}]})"},
        {"power curve of text", R"({"engine": {"powerArray": "fast"}})"},
    };
    for (const auto& c : cases) {
        TemplateNodeData node;
        node.name = "Bad";
        node.components.push_back({"TruckController", nlohmann::json::parse(c.fields)});
        Template t("Bad", node);
        EXPECT_THROW(Instantiate(t), AssetError) << c.what;
    }
}

}  // namespace
