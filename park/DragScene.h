#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

// The park camera rig: it moves its own object in local space. One finger drags the ground
// under the camera (a vertical drag moves along x, a horizontal one along z) and glides on
// when lifted; two fingers pinch the height between minDistance and maxDistance; a focus
// flight (stopUpdata) brings the rig down in front of an object, and a short tap afterwards
// takes it back to the height it had. The ground bounds widen as the camera comes down.
// Idle until OnInit; the enabled flag switches it off (while a park car is driven).
class DragScene : public engine::Component {
public:
    bool canDrag = false;
    bool IsInit = false;
    float distance = 40.0f;
    float minDistance = 15.0f;
    float maxDistance = 40.0f;
    float tweenTimer = 8.5f;
    float x = 0.0f;
    float z = 0.0f;
    float minPosX = 0.0f, maxPosX = 0.0f, minPosZ = 0.0f, maxPosZ = 0.0f;
    float decelerationRate = 0.1f;
    engine::Vector3 prevMousePos{0.0f};
    engine::Vector3 Speed{0.0f};
    float disXZ = 0.0f;
    float moveX = 0.0f;
    float floStationaryTime = 0.0f;
    bool isExecuteCameraBack = false;
    float scoreNum = 90.0f;
    engine::Vector3 initCameraPos{0.0f};
    float minDragCameraMoveSpeed = 55.0f;
    float maxDragCameraMoveSpeed = 145.0f;
    engine::Vector2 oldPosition1{0.0f};
    engine::Vector2 oldPosition2{0.0f};
    bool isClick3DObj = false;
    engine::Ref<engine::GameObject> clickItem;
    float moveTimer = 9.5f;
    float height = 16.0f;
    float starHeight = 0.0f;

    // The camera's x shift in front of what it looks at, for a height d.
    float HeightOffset(float d) const { return (maxDistance - d) / 1.22196f * 0.5f; }

    void OnInit(const engine::Vector3& pos, float minX, float maxX, float minZ, float maxZ);
    // As OnInit without the shift in front of the start point (nothing calls it).
    void SetData(const engine::Vector3& pos, float minX, float maxX, float minZ, float maxZ);
    void changeCameraPos(const engine::Vector3& pos);
    void stopUpdata(engine::GameObject* item);
    // Whether the two touch points are farther apart than the two earlier ones.
    static bool isEnlarge(const engine::Vector2& oP1, const engine::Vector2& oP2, const engine::Vector2& nP1,
                          const engine::Vector2& nP2);

    void LateUpdate() override;

private:
    void FocusStep(float dt);
    void MoveStep(float dt);
};
