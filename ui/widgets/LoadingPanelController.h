#pragma once

#include "engine/Component.h"

// The loading view's own component; it has nothing to do of its own.
class LoadingPanelController : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
