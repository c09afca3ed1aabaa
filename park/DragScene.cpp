/*
 * Moves the camera rig once per frame. While a flight started by stopUpdata is under way,
 * LateUpdate runs only FocusStep; otherwise it turns touches into a ground speed and a height, and
 * MoveStep applies them. Speed pushes initCameraPos, the ground point without the height shift,
 * and MoveStep derives from it the bounded x and z towards which the rig eases. The height in
 * distance also sets the drag speed, the shift along x and the widening of the bounds. OnInit or
 * SetData must run before touches have an effect.
 */
#include "park/DragScene.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/GameDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamping t keeps a long frame from overshooting: at 1 or more the result is the target itself.
engine::Vector3 Towards(const engine::Vector3& from, const engine::Vector3& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

bool OverUi(const engine::Touch* touch)
{
    // Without an event system no touch counts as being over the UI, so dragging still works.
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) {
        return false;
    }
    return touch ? events->IsPointerOverGameObject(touch->fingerId) : events->IsPointerOverGameObject(-1);
}

}  // namespace

void DragScene::OnInit(const engine::Vector3& pos, float minX, float maxX, float minZ, float maxZ)
{
    SetData(pos, minX, maxX, minZ, maxZ);
    // The rig starts 12 units back along x: a start point at x 30 puts it at 18. SetData has
    // already placed it without this shift, so the position is written again.
    x = pos.x - 12.0f;
    GetTransform()->SetLocalPosition({x, distance, z});
}

void DragScene::SetData(const engine::Vector3& pos, float minX, float maxX, float minZ, float maxZ)
{
    minPosX = minX;
    maxPosX = maxX;
    minPosZ = minZ;
    maxPosZ = maxZ;
    x = pos.x;
    z = pos.z;
    distance = starHeight = maxDistance;
    GetTransform()->SetLocalPosition({x, distance, z});
    canDrag = IsInit = true;
}

void DragScene::changeCameraPos(const engine::Vector3& pos)
{
    distance = pos.y;
    x = std::clamp(pos.x, minPosX, maxPosX);
    z = std::clamp(pos.z, minPosZ, maxPosZ);
    // Takes the height shift out, because MoveStep adds it back. With maxDistance 40 and a height
    // of 15 the shift is about 10.2, so an x of 50 is stored as about 39.8.
    initCameraPos = {x - HeightOffset(distance), distance, z};
}

void DragScene::stopUpdata(engine::GameObject* item)
{
    floStationaryTime = 0.0f;
    clickItem = item;
    // Remembers the height before the flight; the tap that ends the close view restores it.
    starHeight = distance;
    isClick3DObj = true;
}

bool DragScene::isEnlarge(const engine::Vector2& oP1, const engine::Vector2& oP2, const engine::Vector2& nP1,
                          const engine::Vector2& nP2)
{
    return glm::length(nP1 - nP2) > glm::length(oP1 - oP2);
}

void DragScene::FocusStep(float dt)
{
    engine::Transform* rig = GetTransform();
    if (engine::GameObject* item = clickItem.Get()) {
        // The bounds widen for the flight's end height, not the current one: (40 - 16) / 1.5 = 16
        // units on each side.
        const float a = (maxDistance - height) / 1.5f;
        disXZ = a;
        const engine::Vector3 p = item->GetTransform()->LocalPosition();
        const engine::Vector3 target(std::clamp(p.x - 6.0f, minPosX - a, maxPosX + a), height,
                                     std::clamp(p.z, minPosZ - a, maxPosZ + a));
        rig->SetLocalPosition(Towards(rig->LocalPosition(), target, moveTimer * dt));
        // The easing only approaches the target, so being within 0.1 counts as arrival. The drag
        // origin is then set from the rig's position, and the return tap is armed.
        if (glm::length(rig->LocalPosition() - target) < 0.1f) {
            const engine::Vector3 r = rig->LocalPosition();
            initCameraPos = {r.x - HeightOffset(distance), r.y, r.z};
            isExecuteCameraBack = true;
            isClick3DObj = false;
        }
    } else {
        // The object went away during the flight: nothing to fly to.
        isClick3DObj = false;
    }
    // Reading the height back from the rig lets MoveStep carry on from where the flight ended
    // instead of pulling the rig up again.
    const engine::Vector3 r = rig->LocalPosition();
    x = r.x - HeightOffset(distance);
    z = r.z;
    distance = r.y;
}

void DragScene::LateUpdate()
{
    GameDataManager& state = GameDataManager::GetInstance();
    scoreNum = state.cameraScaleSpeed;
    const float dt = engine::Time::DeltaTime();
    if (isClick3DObj) {
        FocusStep(dt);
        return;
    }
    state.CameraHeight = distance;

    const std::vector<engine::Touch> touches = engine::Input::touches();
    const engine::Touch* first = touches.empty() ? nullptr : &touches[0];
    // Only the first touch is tested. The return comes before MoveStep, so a finger on the UI also
    // halts gliding and easing.
    if (!IsInit || !canDrag || (first && OverUi(first))) {
        return;
    }
    engine::Transform* rig = GetTransform();

    bool oneMoving = false;
    if (touches.size() == 1) {
        const engine::Touch& t = touches[0];
        const engine::Vector3 pointer(t.position.x, t.position.y, 0.0f);
        if (t.phase == engine::TouchPhase::Stationary && isExecuteCameraBack) {
            // The time adds up over touches and is reset by stopUpdata. Past 0.3 s of holding
            // still, the return is given up and the current height becomes the one to keep.
            floStationaryTime += t.deltaTime;
            if (floStationaryTime > 0.3f) {
                isExecuteCameraBack = false;
                starHeight = distance;
            }
        }
        if (t.phase == engine::TouchPhase::Began) {
            prevMousePos = pointer;
            const engine::Vector3 r = rig->LocalPosition();
            // A new drag starts from where the rig really is, dropping any easing still to come.
            initCameraPos = {r.x - HeightOffset(distance), r.y, r.z};
        }
        if (t.phase == engine::TouchPhase::Moved) {
            oneMoving = true;
            isExecuteCameraBack = false;
            const engine::Vector3 delta = pointer - prevMousePos;
            prevMousePos = pointer;
            // The divisor grows as the camera comes down: 55 at height 40, 100 at 27.5 and 145 at
            // 15, so the same finger travel moves the ground less when close.
            const float divisor = minDragCameraMoveSpeed + (maxDistance - distance) / (maxDistance - minDistance) *
                                                               (maxDragCameraMoveSpeed - minDragCameraMoveSpeed);
            // MoveStep multiplies by dt again, so the ground moves by delta / divisor: 110 pixels
            // at height 40 make 2 units. A frame with dt 0 would divide by zero, hence the check.
            Speed = dt > 0.0f ? delta / dt / divisor : engine::Vector3(0.0f);
            starHeight = distance;
        }
    }
    if (!oneMoving) {
        // In a 0.02 s frame the speed keeps about 0.955 / 1.1 = 0.87 of its value. Below 1 it is
        // cut to zero so that the glide ends.
        Speed = Speed * std::pow(decelerationRate, dt) / 1.1f;
        if (glm::length(Speed) < 1.0f) {
            Speed = engine::Vector3(0.0f);
        }
    }
    if (touches.size() >= 2 && touches[0].phase == engine::TouchPhase::Moved &&
        touches[1].phase == engine::TouchPhase::Moved) {
        isExecuteCameraBack = false;
        const engine::Vector2 p1 = touches[0].position;
        const engine::Vector2 p2 = touches[1].position;
        // Only the direction of the pinch counts, not its size: with scoreNum 90 a 0.02 s frame
        // changes the height by 1.8. Equal spacing counts as closing and raises the camera.
        if (isEnlarge(oldPosition1, oldPosition2, p1, p2)) {
            if (distance > minDistance) {
                distance -= scoreNum * dt;
            }
        } else if (distance < maxDistance) {
            distance += scoreNum * dt;
        }
        oldPosition1 = p1;
        oldPosition2 = p2;
        starHeight = distance;
    }
    // The flag is still set here only if no drag, pinch or long hold has cleared it since the
    // flight.
    if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Ended && isExecuteCameraBack) {
        distance = starHeight;
        isExecuteCameraBack = false;
    }
    MoveStep(dt);
}

void DragScene::MoveStep(float dt)
{
    disXZ = (maxDistance - distance) / 1.5f;
    moveX = HeightOffset(distance);
    // Finger travel up the screen lowers x, and travel to the right raises z. The pointer's z is
    // 0, so a drag leaves y unchanged.
    initCameraPos.x -= Speed.y * dt;
    initCameraPos.y += Speed.z * dt;
    initCameraPos.z += Speed.x * dt;
    x = std::clamp(initCameraPos.x + moveX, minPosX - disXZ, maxPosX + disXZ);
    z = std::clamp(initCameraPos.z, minPosZ - disXZ, maxPosZ + disXZ);
    engine::Transform* rig = GetTransform();
    // With tweenTimer 8.5 a 0.01 s frame covers 0.51 of the way; at 0.02 s the factor is 1.02,
    // clamped to 1, and the rig arrives at once.
    rig->SetLocalPosition(Towards(rig->LocalPosition(), {x, distance, z}, tweenTimer * dt * 6.0f));
}
