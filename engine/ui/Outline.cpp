/*
 * Adds shadow copies of a mesh to the mesh's own vertex stream, ahead of the original. Both
 * ModifyMesh versions build on AddCopy, which takes the last count vertices as its source; as
 * copies go in at the front, the original stays at the end and a further call still finds it
 * there.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Shadow::AddCopy(std::vector<UIVertex>& stream, std::size_t count, float dx, float dy) const
{
    // The copies go in front of the stream, so they draw behind the original.
    std::vector<UIVertex> copy(stream.end() - static_cast<std::ptrdiff_t>(count), stream.end());
    const Color32 c = Color32::FromColor(effectColor);
    for (UIVertex& v : copy) {
        v.position.x += dx;
        v.position.y += dy;
        // The alphas multiply on the 0 to 255 scale: 200 and 128 give 200 * 128 / 255 = 100.
        const std::uint8_t a = useGraphicAlpha ? static_cast<std::uint8_t>(c.a * v.color.a / 255) : c.a;
        v.color = {c.r, c.g, c.b, a};
    }
    stream.insert(stream.begin(), copy.begin(), copy.end());
}

void Shadow::ModifyMesh(std::vector<UIVertex>& stream)
{
    if (!IsActiveAndEnabled() || stream.empty()) return;
    AddCopy(stream, stream.size(), effectDistance.x, effectDistance.y);
}

void Outline::ModifyMesh(std::vector<UIVertex>& stream)
{
    if (!IsActiveAndEnabled() || stream.empty()) return;
    const std::size_t n = stream.size();
    AddCopy(stream, n, effectDistance.x, effectDistance.y);
    AddCopy(stream, n, effectDistance.x, -effectDistance.y);
    AddCopy(stream, n, -effectDistance.x, effectDistance.y);
    AddCopy(stream, n, -effectDistance.x, -effectDistance.y);
}

}  // namespace engine
