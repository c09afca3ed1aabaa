#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/HingeJoint.h"
#include "race/TrailerAxleInfo.h"

// A trailer on a joint behind a truck: it brakes when the tractor brakes and otherwise
// rolls with a small motor torque; its wheels' visuals follow their colliders.
class TrailerController : public engine::Component {
public:
    std::vector<TrailerAxleInfo> trailerAxleInfos;
    float trailerBrakeTorque = 100000.0f;
    float axleNo = 0.0f;
    engine::Ref<engine::HingeJoint> joint;
    engine::Ref<engine::GameObject> tractor;

    void Start() override;
    void FixedUpdate() override;
};
