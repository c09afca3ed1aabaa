#pragma once

#include <vector>

#include "engine/Component.h"
#include "race/TransLocalData.h"

namespace engine {
class Transform;
}

// Moves a robot car through recorded poses, one pose per fixed step, and keeps the last.
class RobotCarController : public engine::Component {
public:
    engine::Transform* _wheelFL_Obj = nullptr;
    engine::Transform* _wheelFR_Obj = nullptr;
    std::vector<TransLocalData> _List;
    std::size_t _posIndex = 0;

    void Awake() override;
    void FixedUpdate() override { MovePos(); }

    // Replaces the poses; the index goes on from where it was.
    void SetData(std::vector<TransLocalData> poses) { _List = std::move(poses); }
    void MovePos();
};
