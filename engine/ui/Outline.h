#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A drop shadow: a copy of the mesh behind it, moved by effectDistance and coloured.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
    void ModifyMesh(std::vector<UIVertex>& stream) override;

protected:
    void AddCopy(std::vector<UIVertex>& stream, std::size_t count, float dx, float dy) const;
};

// Four shadows, one towards each corner.
class Outline : public Shadow {
public:
    void ModifyMesh(std::vector<UIVertex>& stream) override;
};

}  // namespace engine
