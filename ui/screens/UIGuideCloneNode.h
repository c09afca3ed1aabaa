#pragma once

#include <string>

#include "engine/Component.h"

// Marks a control that a tutorial step can point at or frame; btn is the name the steps use.
class UIGuideCloneNode : public engine::Component {
public:
    std::string btn;
};
