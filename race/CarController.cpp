/*
 * Drives a car by plain kinematics. Fixed steps collect time and spend it in sub-steps, which move
 * the car, spin its wheels, yaw it and aim the front wheels, all from the shared carSpeed and the
 * bound model's pedals, gear and steering angle. After the sub-steps the distance is added up from
 * the change in local position. Apart from the driving, coins are loaded ahead and played on
 * demand, so LoadMoney has to finish before ShowMoney can show them.
 */
#include "race/CarController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "app/GuideManager.h"
#include "app/MusicManager.h"
#include "app/StringDefine.h"
#include "data/config/ConstValueDataProvider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "race/RaceEnums.h"
#include "race/RaceModel.h"
#include "race/TruckController.h"
#include "ui/widgets/CurvedMoveEffect.h"

namespace {

bool Is(int gear, RaceGearValue value) { return gear == static_cast<int>(value); }

// Moves the car along its own forward axis within its parent's space. Going through world
// space would round the pose to the float steps of wherever the stage sits (a stage far
// from the origin keeps x only in steps of about 1e-4), so a race would drive differently
// depending on the stage's place.
void MoveForward(engine::Transform& t, float distance)
{
    t.SetLocalPosition(t.LocalPosition() + t.LocalRotation() * engine::Vector3(0.0f, 0.0f, distance));
}

}  // namespace

void CarController::Awake() { _LastPos = GetTransform()->LocalPosition(); }

void CarController::Start()
{
    if (isRealPhysics) {
        // The wheel-collider vehicle has no outline: its points stay at the car's origin.
        return;
    }
    const std::string car = GetGameObject()->Name();
    if (!chenshen) {
        throw std::runtime_error("car \"" + car + "\" has no body transform (CarController.chenshen)");
    }
    engine::Transform* box = GetTransform()->Find("ColliderBox");
    if (!box) {
        throw std::runtime_error("car \"" + car + "\" has no child \"ColliderBox\"");
    }
    auto* filter = box->GetGameObject()->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) {
        throw std::runtime_error("car \"" + car + "\" child \"ColliderBox\" has no mesh");
    }
    // The outline is the mesh's bounding rectangle, moved by the body's local z and laid flat at
    // height 0.5. With centre z 0, size z 4 and a body z of 0.2 it runs from -1.8 to 2.2. The
    // corners go round the rectangle in order, so neighbours in the array share an edge.
    const engine::Vector3 min = filter->mesh->Center() - filter->mesh->Size() * 0.5f;
    const engine::Vector3 max = filter->mesh->Center() + filter->mesh->Size() * 0.5f;
    const float z0 = chenshen->LocalPosition().z;
    localBoundPoints = {engine::Vector3(min.x, 0.5f, min.z + z0), engine::Vector3(max.x, 0.5f, min.z + z0),
                        engine::Vector3(max.x, 0.5f, max.z + z0), engine::Vector3(min.x, 0.5f, max.z + z0)};
    // The stage triggers know the car's outline collider by this name.
    box->GetGameObject()->SetName("Play");
}

std::array<engine::Vector3, 4> CarController::WorldBoundPoints() const
{
    std::array<engine::Vector3, 4> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = GetTransform()->TransformPoint(localBoundPoints[i]);
    }
    return out;
}

void CarController::BindModel(std::shared_ptr<RaceModel> race, std::shared_ptr<RaceCarModel> car)
{
    // The wheel-collider vehicle drives itself and only it is handed the race car model;
    // this component then keeps no race, so it neither drives nor counts a distance.
    if (isRealPhysics) {
        if (TruckObj) {
            TruckObj->carModel = std::move(car);
        }
        return;
    }
    raceModel = std::move(race);
    carModel = std::move(car);
}

void CarController::changeCarPos()
{
    if (isRealPhysics || !chenshen) {
        return;
    }
    // The shift grows with the screen height: a body z of 0.5 moves the car back by 0.5 at height
    // 1242 and by 1.0 at 2484. It is relative to the current place, so a second call moves the car
    // again.
    const float shift = chenshen->LocalPosition().z * static_cast<float>(engine::Screen::height()) / 1242.0f;
    MoveForward(*GetTransform(), -shift);
}

void CarController::FixedUpdate()
{
    if (!isRealPhysics) {
        AccumLatedTime += engine::Time::FixedDeltaTime();
        // Speeds are distances per sub-step, so running whole sub-steps keeps the driving
        // independent of the engine's step length. A step of 0.05 s runs two and carries about
        // 0.01 s over.
        while (AccumLatedTime > FrameTimerLength) {
            DriveSubStep();
            AccumLatedTime -= FrameTimerLength;
        }
    }
    UpdateDistance();
}

void CarController::UpdateDistance()
{
    if (!raceModel || raceModel->State != RaceState::Running || !carModel) {
        return;
    }
    const engine::Vector3 pos = GetTransform()->LocalPosition();
    const float d = glm::distance(_LastPos, pos);
    _LastPos = pos;
    // Kept in two decimals as the distance is shown and sent.
    carModel->distance = std::stof(fmt::format("{:.2f}", carModel->distance + d));
}

void CarController::DriveSubStep()
{
    if (!carModel) {
        return;
    }
    // These returns leave carSpeed alone, so after a pause the car goes on at the speed it had.
    // FixedUpdate still takes the sub-step off the collected time, so no backlog builds up
    // meanwhile.
    if (raceModel && (raceModel->State == RaceState::Failed || raceModel->State == RaceState::Succeed ||
                      raceModel->isGamePause)) {
        return;
    }
    if (GuideManager::GetInstance().IsGuidIng) {
        return;
    }
    // Move has to come first: it sets the carSpeed and moveDirection that SpinWheels reads, and
    // the speed that Turn scales its yaw by.
    Move();
    SpinWheels();
    Turn();
    SteerFrontWheels();
}

void CarController::Move()
{
    engine::Transform* t = GetTransform();
    const int gear = carModel->GearValue;
    // Coasting after a gear change: the gear already holds the new value while the car still rolls
    // the old way, so D moves it backwards and R forwards. Pedals are ignored here. With the
    // default values a speed of 0.05 takes a little over 50 sub-steps, about one second, to fall
    // below the stop speed; then normal driving resumes from zero.
    if (carModel->ChangeDRisTrueMove) {
        carSpeed -= changeRDMinusMove;
        if (Is(gear, RaceGearValue::D)) {
            moveDirection = 2;
            MoveForward(*t, -carSpeed);
        } else if (Is(gear, RaceGearValue::R)) {
            moveDirection = 1;
            MoveForward(*t, carSpeed);
        }
        if (carSpeed < CoastingStopSpeed) {
            carSpeed = 0.0f;
            carModel->ChangeDRisTrueMove = false;
        }
        return;
    }
    // The accelerator wins when both pedals are set. By default it adds 0.00025 per sub-step up to
    // about 0.1, so a standing car needs some 400 sub-steps, or 8 seconds, to reach full speed.
    if (carModel->acclerateEnabled) {
        if (carSpeed < downYouSpeed) {
            carSpeed += downYouAddSpeed;
        }
    } else if (carModel->breakPadEnabled) {
        // Braking from 0.1 takes 17 sub-steps at the default 0.006. The clamp at zero keeps the
        // brake from driving the car the other way.
        carSpeed = carSpeed - downShaCheMinusSpeed;
        if (carSpeed <= 0.0f) {
            carSpeed = 0.0f;
        }
    } else {
        // With no pedal the speed settles at notJiaJianSpeed. From above it falls in small steps
        // until it is under upYouSpeed, then snaps to 0.02; from below it climbs by 0.0001, so a
        // standing car in gear creeps off by itself.
        if (carSpeed > upYouSpeed) {
            carSpeed -= upYouMinusSpeed;
        }
        if (carSpeed > notJiaJianSpeed && carSpeed < upYouSpeed) {
            carSpeed = notJiaJianSpeed;
        } else if (carSpeed < notJiaJianSpeed) {
            carSpeed += notiaJianAddSpeed;
        }
    }
    if (Is(gear, RaceGearValue::D)) {
        moveDirection = 2;
        MoveForward(*t, carSpeed);
    } else if (Is(gear, RaceGearValue::R)) {
        moveDirection = 1;
        MoveForward(*t, -carSpeed);
    } else {
        // In any other gear the car rolls on in its last direction. Above PNStopSpeed it loses
        // 0.006 on top of the pedal's effect, and at or below it stops at once, which also cancels
        // the small gain the pedal code has just added.
        if (carSpeed > PNStopSpeed) {
            carSpeed -= PNMinusSpeed;
        } else {
            carSpeed = 0.0f;
        }
        MoveForward(*t, moveDirection == 1 ? -carSpeed : carSpeed);
    }
}

void CarController::Turn()
{
    if (carSpeed == 0.0f) {
        return;
    }
    // The yaw is proportional to speed, so a slow car turns less per sub-step and a standing one
    // not at all. Speed 0.1 with a steering angle of 23 gives 1 degree, negative when driving in D
    // and positive in R.
    const float r = carSpeed * carModel->SheeringWheelAngle / 2.3f;
    const int gear = carModel->GearValue;
    float yaw;
    if (carModel->ChangeDRisTrueMove) {
        if (Is(gear, RaceGearValue::R)) {
            yaw = -r;  // still rolling forwards
        } else if (Is(gear, RaceGearValue::D)) {
            yaw = r;  // still rolling backwards
        } else {
            return;  // coasting in P or N does not move the car
        }
    } else {
        yaw = Is(gear, RaceGearValue::D) ? -r : r;
    }
    carRotate = yaw;
    GetTransform()->Rotate(engine::Vector3(0.0f, yaw, 0.0f), engine::Space::Self);
}

void CarController::SteerFrontWheels()
{
    carWheelAngle = carModel->SheeringWheelAngle;
    // The heading is set outright from the car's own yaw, not added to the last one, so no error
    // piles up. It runs after Turn to use the new yaw, and also at zero speed, so the wheels
    // follow the steering of a standing car. Yaw 90 with angle 20 gives 70.
    const float yaw = GetTransform()->EulerAngles().y - carWheelAngle;
    for (auto* pivot : {FL.Get(), FR.Get()}) {
        if (pivot) {
            pivot->SetEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
        }
    }
}

void CarController::SpinWheels()
{
    if (carSpeed == 0.0f) {
        return;
    }
    const float angle = carModel->SheeringWheelAngle;
    // The front wheels turn at different rates in a bend. At angle 0 both factors are 100, like
    // the rear wheels; at 20 the left gets 87.5 and the right 112.5; at 40 they reach 75 and 125.
    // Negative angles swap the sides.
    const float a = (40.0f - std::fabs(angle)) / 40.0f * 25.0f;
    const float fl = angle > 0.0f ? 75.0f + a : 125.0f - a;
    const float fr = angle > 0.0f ? 125.0f - a : 75.0f + a;
    const int gear = carModel->GearValue;
    const bool coasting = carModel->ChangeDRisTrueMove;
    float sign;
    // Move has already matched moveDirection to D or R, so the direction test matters in the other
    // gears, where the last direction decides. Coasting flips the sign because the car rolls
    // against its gear.
    if (Is(gear, RaceGearValue::D) || moveDirection == 2) {
        sign = coasting ? -1.0f : 1.0f;
    } else if (Is(gear, RaceGearValue::R) || moveDirection == 1) {
        sign = coasting ? 1.0f : -1.0f;
    } else {
        return;
    }
    auto spin = [&](const engine::Ref<engine::Transform>& wheel, float factor) {
        if (wheel) {
            wheel->Rotate(engine::Vector3(sign * (carSpeed * factor + wheelSpeed), 0.0f, 0.0f), engine::Space::Self);
        }
    };
    spin(displayWheelFL, fl);
    spin(displayWheelFR, fr);
    spin(displayWheelRL, 100.0f);
    spin(displayWheelRR, 100.0f);
}

void CarController::LoadMoney(GameApplication* game)
{
    if (!game || !game->assetsManager || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    StartCoroutine(LoadMoneyTask(game));
}

engine::Task CarController::LoadMoneyTask(GameApplication* game)
{
    auto load = game->assetsManager->LoadAsset<engine::Template>(std::string(StringDefine::Path_Gold));
    co_await *load;
    if (!load->Result()) {
        co_return;  // no coins: ShowMoney only plays its sound
    }
    engine::GameObject* parent = engine::GameObject::Create("MoneyParent", GetTransform());
    parent->GetTransform()->SetLocalPosition(engine::Vector3(-0.101f, 2.034f, -0.435f));
    parent->GetTransform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    parent->GetTransform()->SetLocalScale(engine::Vector3(3.0f));
    moneyParent_ = parent;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* coin = engine::Instantiate(*load->Result(), parent->GetTransform());
        coin->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
        coin->GetTransform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        coin->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
        auto* effect = coin->GetComponent<CurvedMoveEffect>();
        // A coin template without the effect gets one added, since ShowMoney plays coins through
        // it.
        if (!effect) {
            effect = coin->AddComponent<CurvedMoveEffect>();
        }
        effect->End();
        coin->SetActive(false);
        _GoldObjs.emplace_back(coin);
    }
}

void CarController::ShowMoney()
{
    // A missing config or music manager skips the sound and still lets the coins play.
    if (const auto& config = ConstValueDataProvider::GetInstance().BaseConfig()) {
        if (auto* music = MusicManager::GetInstance()) {
            music->PlaySoundEffect(config->Sound_getgold, 0.0f, false, 0.5f);
        }
    }
    for (auto& coin : _GoldObjs) {
        if (coin) {
            coin->SetActive(false);
        }
    }
    const float angles[2] = {85.0f, 95.0f};
    // The bound covers both an unfinished load, which leaves the list empty, and the two angles,
    // which send the coins 5 degrees to either side of 90.
    for (std::size_t i = 0; i < _GoldObjs.size() && i < 2; ++i) {
        if (auto* coin = _GoldObjs[i].Get()) {
            if (auto* effect = coin->GetComponent<CurvedMoveEffect>()) {
                effect->Play(angles[i]);
            }
        }
    }
}
