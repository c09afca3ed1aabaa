/*
 * Builds a widget's mesh and answers hit tests from its RectTransform. Mesh() takes the triangles
 * of the virtual GenerateMesh() and passes them through the enabled effects, each of which
 * rewrites the previous one's result.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const
{
    // Null when the object has a plain Transform; Raycast then misses and GenerateMesh returns an
    // empty mesh.
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::canvas() const
{
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(const Vector2& screenPoint) const
{
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

void Graphic::AddQuad(std::vector<UIVertex>& out, const Vector2& min, const Vector2& max, const Color32& c)
{
    const UIVertex bl{{min.x, min.y, 0.0f}, c, {0.0f, 0.0f}};
    const UIVertex tl{{min.x, max.y, 0.0f}, c, {0.0f, 1.0f}};
    const UIVertex tr{{max.x, max.y, 0.0f}, c, {1.0f, 1.0f}};
    const UIVertex br{{max.x, min.y, 0.0f}, c, {1.0f, 0.0f}};
    // Two triangles, both clockwise with y up; the corners on the shared diagonal are repeated
    // because the stream has no indices.
    out.insert(out.end(), {bl, tl, tr, tr, br, bl});
}

std::vector<UIVertex> Graphic::GenerateMesh() const
{
    std::vector<UIVertex> out;
    const RectTransform* rt = rectTransform();
    if (!rt) return out;
    const Rect r = rt->GetRect();
    AddQuad(out, r.min(), r.max(), Color32::FromColor(color));
    return out;
}

std::vector<UIVertex> Graphic::Mesh() const
{
    std::vector<UIVertex> stream = GenerateMesh();
    for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>()) {
        if (effect->Enabled()) effect->ModifyMesh(stream);
    }
    return stream;
}

}  // namespace engine
