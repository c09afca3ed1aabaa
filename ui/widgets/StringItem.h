#pragma once

#include <string>

#include "engine/Component.h"

// Shows the string-table text of its key on its object's text widget when it starts
// (after the panel's OnShow, so it wins over a text set there).
class StringItem : public engine::Component {
public:
    std::string stringKey;
    void Start() override;
};
