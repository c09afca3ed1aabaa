// The stage backdrop: one instance per stage, the selected car replaced and standing still,
// the camera rig on the stage's camera anchor, its start point or the origin, and the main
// camera given back to the screen; the wheel-collider truck keeps its own materials.

#include <gtest/gtest.h>

#include "data/config/MapDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "data/config/CarDataProvider.h"
#include "race/CarController.h"
#include "race/CarMaterials.h"
#include "race/CarspotController.h"
#include "race/StageController.h"
#include "race/UIStartMapScene.h"
#include "tests/race/RaceGameFixture.h"

namespace {

class StageBackdropTest : public race_test::RaceGameFixture {
protected:
    void SetUp() override
    {
        RaceGameFixture::SetUp();
        auto* root = engine::GameObject::Create("Backdrop");
        parent = engine::GameObject::Create("parentTrans", root->GetTransform())->GetTransform();
        rig = engine::GameObject::Create("CamParent", root->GetTransform())->GetTransform();
        cam = engine::GameObject::Create("Cam", rig)->GetTransform();
        backdrop = root->AddComponent<UIStartMapScene>();
        backdrop->parentTrans = parent;
        backdrop->CamParent = rig;
        backdrop->Cam = cam;
        const int32_t car = Player()->CarAtlas->SelectedCarId;
        std::vector<std::string> keys = {CarDataProvider::GetInstance().GetDataById(car)->PrefabUrl()};
        for (int id : {3, 5}) {
            keys.push_back(MapDataProvider::GetInstance().GetDataById(id)->PrefabUrl());
        }
        for (const auto& key : keys) {
            auto load = game->assetsManager->LoadAsset<engine::Template>(key);
            ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
        }
    }
    std::shared_ptr<Maps> Stage(int id) const { return MapDataProvider::GetInstance().GetDataById(id); }

    engine::Transform* parent = nullptr;
    engine::Transform* rig = nullptr;
    engine::Transform* cam = nullptr;
    UIStartMapScene* backdrop = nullptr;
};

TEST_F(StageBackdropTest, StagesAreKeptAndTheCarReplaced)
{
    backdrop->LoadMap(game, Stage(3));
    engine::GameObject* three = backdrop->dic.at(3).Get();
    ASSERT_TRUE(three);
    auto* firstCar = backdrop->usedCarObj.Get();
    ASSERT_TRUE(firstCar);
    auto* controller = firstCar->GetComponent<CarController>();
    EXPECT_FALSE(controller->Enabled());
    auto* stage = three->GetComponent<StageController>();
    EXPECT_EQ(stage->targets[0]->State, CarspotState::Target);
    // The rig on the camera anchor, the camera on its "Cam".
    EXPECT_EQ(rig->LocalPosition(), stage->camPoint->GetTransform()->LocalPosition());
    EXPECT_EQ(cam->LocalPosition(), stage->camPoint->GetTransform()->Find("Cam")->LocalPosition());
    const auto parked = firstCar->GetTransform()->Position();
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(firstCar->GetTransform()->Position(), parked);  // it stands still

    engine::Ref<engine::GameObject> gone(firstCar);
    backdrop->LoadMap(game, Stage(5));
    EXPECT_FALSE(three->ActiveSelf());
    engine::GameObject* five = backdrop->dic.at(5).Get();
    EXPECT_TRUE(five->ActiveSelf());
    Frame();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(backdrop->usedCarObj);
    // No camera anchor: the rig goes to the start point.
    auto* fiveStage = five->GetComponent<StageController>();
    fiveStage->initPoint->GetTransform()->SetLocalPosition({1, 0, 2});
    backdrop->LoadMap(game, Stage(5));
    EXPECT_EQ(backdrop->dic.at(5).Get(), five);  // the same instance
    EXPECT_EQ(backdrop->dic.size(), 2u);
    EXPECT_EQ(rig->LocalPosition(), engine::Vector3(1, 0, 2));
    // Neither: the origin.
    fiveStage->initPoint = nullptr;
    rig->SetLocalPosition({5, 5, 5});
    backdrop->LoadMap(game, Stage(5));
    EXPECT_EQ(rig->LocalPosition(), engine::Vector3(0, 0, 0));
    // Back to stage 3: the kept instance again.
    backdrop->LoadMap(game, Stage(3));
    EXPECT_EQ(backdrop->dic.at(3).Get(), three);
    EXPECT_TRUE(three->ActiveSelf());
    EXPECT_FALSE(five->ActiveSelf());
}

TEST_F(StageBackdropTest, HideGivesTheMainCameraBack)
{
    // The start scene's camera, drawing into a texture as the stage backdrop leaves it.
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    main->targetTexture = std::make_shared<engine::RenderTexture>(512, 512, 16);
    backdrop->OnHide();
    EXPECT_EQ(main->targetTexture, nullptr);
}

TEST_F(StageBackdropTest, TheTruckKeepsItsMaterials)
{
    // The selected car's looks come from its row: a copy of the body material.
    backdrop->LoadMap(game, Stage(3));
    auto* kinematic = backdrop->usedCarObj->GetComponent<CarMaterials>();
    ASSERT_TRUE(kinematic);
    EXPECT_TRUE(kinematic->newMaterial);
    EXPECT_TRUE(kinematic->meshRenderer->HasOwnMaterial());

    // A row of the test's own selects the truck, textured like a car of the sample.
    auto& cars = CarDataProvider::GetInstance();
    const auto saved = cars._Datas;
    auto row = std::make_shared<Cars>(*cars.GetDataById(1003));
    row->Id = 9101;
    row->Prefab = "Truck_01";
    cars._Datas.insert(row->Id, row);
    struct Restore {
        CarDataProvider& cars;
        const IdMap<Cars>& saved;
        ~Restore() { cars.InitJson(saved); }
    } restore{cars, saved};
    auto load = game->assetsManager->LoadAsset<engine::Template>(row->PrefabUrl());
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    Player()->CarAtlas->SelectedCarId = row->Id;

    backdrop->LoadMap(game, Stage(3));
    engine::GameObject* truck = backdrop->usedCarObj.Get();
    ASSERT_TRUE(truck);
    ASSERT_TRUE(truck->GetComponent<CarController>()->isRealPhysics);
    EXPECT_FALSE(truck->GetComponent<CarController>()->Enabled());
    auto* looks = truck->GetComponent<CarMaterials>();
    ASSERT_TRUE(looks);
    EXPECT_FALSE(looks->car);
    EXPECT_FALSE(looks->newMaterial);
    EXPECT_FALSE(looks->meshRenderer->HasOwnMaterial());
}

}  // namespace
