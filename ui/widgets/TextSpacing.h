#pragma once

#include "engine/ui/Graphic.h"

// Letter spacing: the n-th character of the text (from 0, across lines) moves right by
// n x spacing.
class TextSpacing : public engine::BaseMeshEffect {
public:
    float spacing = 0.0f;
    void ModifyMesh(std::vector<engine::UIVertex>& stream) override;
};
