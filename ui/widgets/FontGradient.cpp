#include "ui/widgets/FontGradient.h"

#include <algorithm>

void FontGradient::ModifyMesh(std::vector<engine::UIVertex>& stream)
{
    if (!IsActiveAndEnabled() || stream.empty()) return;
    float lowest = stream.front().position.y;
    float highest = lowest;
    for (const auto& v : stream) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    const float height = highest - lowest;
    for (auto& v : stream) {
        // A flat mesh has no height to spread the gradient over: it takes the bottom colour.
        const float t = height > 0.0f ? (v.position.y - lowest) / height : 0.0f;
        v.color = engine::Color32::Lerp(bottomColor, topColor, t);
    }
}
