#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

// One vertex of a widget's mesh.
struct UIVertex {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Color32 color;
    Vector2 uv0{0.0f, 0.0f};
};

// Preferred sizes that layout groups and size fitters read.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

// A widget that draws: a colour, whether pointers can hit it (raycastTarget) and the mesh
// it would draw, which the mesh effects on its object (text spacing, gradient, outline)
// rewrite. Nothing is drawn; tests read the mesh.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The mesh after every enabled mesh effect on the object, in component order.
    std::vector<UIVertex> Mesh() const;
    // Whether a screen point hits this graphic (its rect; masks are the raycaster's).
    virtual bool Raycast(const Vector2& screenPoint) const;

protected:
    // The widget's own mesh as a triangle stream (six vertices per quad).
    virtual std::vector<UIVertex> GenerateMesh() const;
    static void AddQuad(std::vector<UIVertex>& out, const Vector2& min, const Vector2& max, const Color32& color);
};

// The interface of a mesh effect.
class BaseMeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<UIVertex>& stream) = 0;
    Graphic* graphic() const { return GetComponent<Graphic>(); }
};

}  // namespace engine
