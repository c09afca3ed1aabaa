#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class GameApplication;
class GDCar;
class RaceModel;
class RaceCarModel;
class TruckController;
namespace engine {
class Transform;
class GameObject;
}

// The kinematic driving model of a car template. Every engine fixed step it runs whole
// 0.02 s sub-steps (carrying the remainder over), each turning the bound race car model's
// pedals, gear and steering into a speed, a move along the car's own forward axis and a
// yaw; it spins and steers the display wheels and counts the distance while the race runs.
// It gives the parking test the car's outline in world space, shifts a freshly placed car
// onto the start point and plays the coin effect of a parked slot. Without a bound race car
// model (park scenes, backdrops, car pictures) the car never moves. A wheel-collider car
// (isRealPhysics) hands the race car model to its vehicle and keeps none itself: no
// sub-steps, no distance.
//
// Race screens: LoadMoney(game), tag the car "Car", BindModel(race, race->RaceCar), then
// changeCarPos(); every frame the parking test reads WorldBoundPoints(); ShowMoney() when
// a slot is parked.
class CarController : public engine::Component {
public:
    bool isRealPhysics = false;
    engine::Ref<TruckController> TruckObj;
    engine::Ref<engine::Transform> FL, FR;
    engine::Ref<engine::Transform> displayWheelFL, displayWheelFR, displayWheelRL, displayWheelRR;
    engine::Ref<engine::Transform> chenshen;
    std::shared_ptr<::GDCar> gDCar;
    std::shared_ptr<RaceModel> raceModel;
    std::shared_ptr<RaceCarModel> carModel;
    std::array<engine::Vector3, 4> localBoundPoints{};
    engine::Vector3 _LastPos{0.0f};
    float carSpeed = 0.0f;

    float notJiaJianSpeed = 0.02f;
    float notiaJianAddSpeed = 0.0001f;
    float downYouSpeed = 0.1f;
    float downYouAddSpeed = 0.00025f;
    float upYouSpeed = 0.021f;
    float upYouMinusSpeed = 0.0003f;
    float downShaCheMinusSpeed = 0.006f;
    float PNMinusSpeed = 0.006f;
    float PNStopSpeed = 0.05f;
    float changeRDMinusMove = 0.0008f;

    float AccumLatedTime = 0.0f;
    float FrameTimerLength = 0.02f;
    int moveDirection = 1;  // 1 backwards, 2 forwards
    float carRotate = 0.0f;
    float carWheelAngle = 0.0f;
    float wheelSpeed = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> _GoldObjs;

    static constexpr float CoastingStopSpeed = 0.01f;

    // The four outline points in world space.
    std::array<engine::Vector3, 4> WorldBoundPoints() const;
    void BindModel(std::shared_ptr<RaceModel> race, std::shared_ptr<RaceCarModel> car);
    void changeCarPos();
    void LoadMoney(GameApplication* game);
    void ShowMoney();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One 0.02 s driving step (the fixed step runs these).
    void DriveSubStep();

private:
    engine::Task LoadMoneyTask(GameApplication* game);
    void Move();
    void SpinWheels();
    void Turn();
    void SteerFrontWheels();
    void UpdateDistance();

    engine::Ref<engine::GameObject> moneyParent_;
};
