// The race content of the sample pack: a car template per car row, a stage template per
// stage row, with the pieces the driving model and the stage objects need; and a template
// missing such a piece fails at the frame boundary naming it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ScopedLogCapture.h"
#include "engine/TestDriver.h"
#include "engine/Transform.h"
#include "engine/assets/AssetKinds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/ETCTrigger.h"
#include "race/AreaDetectionController.h"
#include "race/ObstacaleController.h"
#include "race/StageController.h"
#include "tests/race/RaceTestSupport.h"

namespace {

// Pairs the asset source with the frame driver. The driver is declared last, so it is destroyed
// first, while the content is still there.
class RaceContentTest : public ::testing::Test {
protected:
    // Reads the rows through the same content object that supplies the templates, so both come
    // from one pack. Each call loads and parses again.
    nlohmann::json Config()
    {
        return nlohmann::json::parse(content.Load<engine::TextAsset>("Assets/ResourcesDynamic/Conf/data.json")->Text());
    }
    race_test::Content content;
    engine::TestDriver driver;
};

TEST_F(RaceContentTest, EveryCarRowHasAKinematicUntaggedTemplateWithItsOutline)
{
    // Kept in a local because the loop holds references into it; a range taken from an element of
    // the temporary could outlive its owner.
    const auto config = Config();
    for (const auto& row : config["Cars"]) {
        const std::string prefab = row["Prefab"];
        engine::GameObject* car = content.Car(prefab);
        // One frame runs before the checks, so they see the controller after it has had its first
        // frame and not straight after creation.
        driver.Step();
        auto* controller = car->GetComponent<CarController>();
        ASSERT_TRUE(controller) << prefab;
        EXPECT_EQ(car->Tag(), "Untagged") << prefab;
        ASSERT_TRUE(car->GetComponent<engine::Rigidbody>()) << prefab;
        EXPECT_TRUE(car->GetComponent<engine::Rigidbody>()->isKinematic);
        for (const auto& pivot : {controller->FL, controller->FR, controller->displayWheelFL, controller->displayWheelFR,
                                  controller->displayWheelRL, controller->displayWheelRR, controller->chenshen}) {
            EXPECT_TRUE(pivot) << prefab;
        }
        // A zero offset would let the corner check below pass even if the offset were ignored.
        EXPECT_NE(controller->chenshen->LocalPosition().z, 0.0f) << prefab;
        const float z0 = controller->chenshen->LocalPosition().z;
        // Points 0 and 2 are opposite corners, so their difference gives the full width and
        // length. The rectangle is shifted along z by the pivot's offset: a Length of 4 with an
        // offset of 0.5 puts point 0 at z -1.5 and point 2 at 2.5.
        const auto& p = controller->localBoundPoints;
        EXPECT_FLOAT_EQ(p[2].x - p[0].x, row["Width"].get<float>()) << prefab;
        EXPECT_FLOAT_EQ(p[2].z - p[0].z, row["Length"].get<float>()) << prefab;
        EXPECT_FLOAT_EQ(p[0].z, -row["Length"].get<float>() / 2 + z0) << prefab;
        auto* look = car->GetComponent<CarMaterials>();
        ASSERT_TRUE(look && look->meshRenderer && look->meshRenderer->sharedMaterial) << prefab;
        // Checked by name on the shared material, so renaming one in the template's material fails
        // here with the prefab and the property in the message.
        for (const char* property : {"_MainTex", "_TurnOnTheLight", "_InSelect"}) {
            EXPECT_TRUE(look->meshRenderer->sharedMaterial->HasProperty(property)) << prefab << " " << property;
        }
    }
    EXPECT_TRUE(content.Load<engine::Texture2D>("Assets/ResourcesDynamic/Texture/car_1003_red.png"));
}

TEST_F(RaceContentTest, EveryStageRowHasItsSlotsObstaclesAndTriggers)
{
    // These count over all stages, because each feature has to appear somewhere in the pack and
    // not in every stage.
    int withoutCamera = 0;
    int smallerYouXiu = 0;
    int etc = 0;
    int commonTolls = 0;
    int regions = 0;
    const auto config = Config();
    for (const auto& row : config["Maps"]) {
        const std::string prefab = row["Prefab"];
        engine::GameObject* stageObject = content.Stage(prefab);
        driver.Step();
        auto* stage = stageObject->GetComponent<StageController>();
        ASSERT_TRUE(stage && stage->initPoint) << prefab;
        // A stage may do without a camera point, and exactly one in the pack does. Where there is
        // one, it needs a "Cam" child.
        if (!stage->camPoint) {
            ++withoutCamera;
        } else {
            EXPECT_TRUE(stage->camPoint->GetTransform()->Find("Cam")) << prefab;
        }
        EXPECT_TRUE(stageObject->GetTransform()->Find("Ground")) << prefab;
        const int id = row["Id"];
        // Maps 1 and 2 need at least one slot and the others at least two; the upper limit of
        // three holds for every map.
        const std::size_t expected = id == 1 || id == 2 ? 1u : 2u;
        EXPECT_GE(stage->targets.size(), expected) << prefab;
        EXPECT_LE(stage->targets.size(), 3u) << prefab;
        const float firstZ = stage->targets[0]->GetTransform()->Position().z;
        if (id == 1) {
            EXPECT_GT(firstZ, 0.0f) << "Stage_01's slot is ahead";
        }
        if (id == 2) {
            EXPECT_LT(firstZ, 0.0f) << "Stage_02's slot is behind";
        }
        for (const auto& slot : stage->targets) {
            // Slots must still be disabled after a frame, so nothing in the template or its
            // start-up may switch them on.
            EXPECT_EQ(slot->State, CarspotState::Disabled);
            ASSERT_TRUE(slot->SlotBox() && slot->SlotBox()->isTrigger) << prefab;
            ASSERT_TRUE(slot->GradeBox("YouXiu") && slot->GradeBox("Perfect")) << prefab;
            ASSERT_TRUE(slot->render) << prefab;
            // The comparison adds 0 or 1, which counts the slots whose "YouXiu" box is narrower
            // than their "Perfect" box. The pack needs at least one such slot.
            smallerYouXiu += slot->GradeBox("YouXiu")->size.x < slot->GradeBox("Perfect")->size.x;
        }
        EXPECT_FALSE(stageObject->GetComponentsInChildren<ObstacaleController>().empty()) << prefab;
        // Every toll must be a trigger, and its type decides which of the two counters goes up, so
        // both kinds are shown to exist.
        for (auto* toll : stageObject->GetComponentsInChildren<ETCTrigger>()) {
            EXPECT_TRUE(toll->GetComponent<engine::BoxCollider>()->isTrigger);
            (toll->mtype == RaceUIType::ETC ? etc : commonTolls) += 1;
        }
        regions += static_cast<int>(stageObject->GetComponentsInChildren<AreaDetectionController>().size());
    }
    EXPECT_EQ(withoutCamera, 1);
    EXPECT_GE(smallerYouXiu, 1);
    EXPECT_GE(etc, 1);
    EXPECT_GE(commonTolls, 1);
    EXPECT_GE(regions, 1);
}

TEST_F(RaceContentTest, AStageLabelTurnsToTheMainCamera)
{
    engine::GameObject* stageObject = content.Stage("Stage_03");
    auto* text = stageObject->GetTransform()->Find("Props/Label/Text");
    ASSERT_TRUE(text);
    driver.Step();  // no "MainCamera": nothing turns
    EXPECT_EQ(text->Rotation(), engine::Quaternion(1, 0, 0, 0));
    // Created after a frame has already run without it, so the label has to find the camera later
    // and not just once at its start.
    auto* camera = engine::GameObject::Create("MainCamera");
    // The camera is 10 units along -z from the text, so facing it means a forward vector of (0, 0,
    // -1) and a dot product of 1.
    camera->GetTransform()->SetPosition(text->Position() + engine::Vector3(0, 0, -10));
    driver.Step();
    EXPECT_NEAR(glm::dot(text->Forward(), engine::Vector3(0, 0, -1)), 1.0f, 1e-5f);
}

// Each template lacks something its component needs. The first has "chenshen" and so gets as far
// as the missing "ColliderBox", while the second lacks both and must name "chenshen". The slot has
// one grade box and must name the other.
TEST_F(RaceContentTest, ATemplateMissingAPieceFailsAtTheFrameBoundaryNamingIt)
{
    struct Case {
        const char* json;
        const char* named;
    } cases[] = {
        {R"({"name": "Car_X", "components": [{"type": "CarController", "fields": {"chenshen": {"ref": "chenshen"}}}],
             "children": [{"name": "chenshen"}]})",
         "ColliderBox"},
        {R"({"name": "Car_Y", "components": [{"type": "CarController", "fields": {}}]})", "chenshen"},
        {R"({"name": "Stage_X", "components": [{"type": "StageController", "fields": {}}]})", "initPoint"},
        {R"({"name": "Slot_X", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
             {"type": "CarspotController", "fields": {}}], "children": [{"name": "YouXiu",
             "components": [{"type": "BoxCollider", "fields": {}}]}]})",
         "Perfect"},
        {R"({"name": "Wall_X", "components": [{"type": "ObstacaleController", "fields": {}}]})", "collider"},
    };
    for (const auto& c : cases) {
        auto t = engine::Template::Read("broken", c.json, "broken");
        // Capture begins before the template is instantiated, so a message counts whether it comes
        // from creation or from the frame that follows. No exception may reach the test in either
        // place.
        engine::ScopedLogCapture log;
        engine::Instantiate(*t);
        driver.Step();
        EXPECT_TRUE(log.Contains(c.named)) << c.named;
        driver.Step();  // the frame goes on
    }
}

}  // namespace
