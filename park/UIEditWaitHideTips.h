#pragma once

#include <cstdint>

#include "engine/Component.h"

// A tip that hides itself: each time its object becomes active it waits HideSeconds afresh,
// then deactivates the object.
class UIEditWaitHideTips : public engine::Component {
public:
    static constexpr float HideSeconds = 4.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t pending_ = 0;
};
