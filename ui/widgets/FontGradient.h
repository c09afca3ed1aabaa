#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

// A vertical colour gradient over the whole text, bottomColor at its lowest vertex and
// topColor at its highest; it replaces the graphic's own colour.
class FontGradient : public engine::BaseMeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
    bool useGraphicAlpha = true;
    void ModifyMesh(std::vector<engine::UIVertex>& stream) override;
};
