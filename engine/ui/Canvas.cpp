/*
 * Fits a root canvas to the screen and lays out the rects below it. A refresh places the root,
 * settles sizes from the leaves up, then positions from the root down. Root canvases do this in
 * LateUpdate, and ForceUpdateCanvases does it on demand for callers that need current rects
 * earlier.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Children come before their parent, so a fitter on the parent runs after the fitters inside its
// content. An inactive child is skipped with everything below it.
void SizePass(Transform& t)
{
    for (Transform* child : t.Children()) {
        if (child->GetGameObject()->ActiveSelf()) SizePass(*child);
    }
    if (auto* fitter = t.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->SetLayout();
}

// Parents come before children here: a group arranges its children before the walk reaches them
// and applies their own layout.
void PositionPass(Transform& t)
{
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) rt->ApplyLayout();
    if (auto* group = t.GetComponent<LayoutGroup>(); group && group->Enabled()) group->SetLayoutChildren();
    for (Transform* child : t.Children()) {
        if (child->GetGameObject()->ActiveSelf()) PositionPass(*child);
    }
}

void RefreshRootsBelow(GameObject& go)
{
    if (!go.ActiveInHierarchy()) return;
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->Refresh();
        return;
    }
    for (Transform* child : go.GetTransform()->Children()) RefreshRootsBelow(*child->GetGameObject());
}

}  // namespace

bool Canvas::isRootCanvas() const
{
    for (Transform* p = GetTransform()->Parent(); p; p = p->Parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas()
{
    Canvas* root = this;
    for (Transform* p = GetTransform()->Parent(); p; p = p->Parent()) {
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    }
    return root;
}

// For a 1104x1242 screen, the default reference and a match of 0.5, lw is -1 and lh is 0, so the
// result is 2^-0.5, about 0.71. A nested canvas returns 1 because the root's local scale already
// covers it.
float Canvas::scaleFactor() const
{
    if (!isRootCanvas()) return 1.0f;
    const float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::pow(2.0f, lw + (lh - lw) * matchWidthOrHeight);
}

Vector2 Canvas::CanvasSize() const
{
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::Awake()
{
    if (!dynamic_cast<RectTransform*>(GetTransform())) GetGameObject()->AddComponent<RectTransform>();
    Place();
}

void Canvas::Place()
{
    if (!isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt) return;
    const float s = scaleFactor();
    rt->SetDrivenSize(true, CanvasSize());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    rt->SetLocalScale({s, s, 1.0f});
    // World space under the canvas is screen pixels, origin at the lower-left corner.
    rt->SetLocalPosition({Screen::width() / 2.0f, Screen::height() / 2.0f, 0.0f});
}

void Canvas::Refresh()
{
    Canvas* root = rootCanvas();
    root->Place();
    SizePass(*root->GetTransform());
    PositionPass(*root->GetTransform());
    // Both passes also visit the root's own transform, so its screen placement is set again after
    // them.
    root->Place();
}

void Canvas::LateUpdate()
{
    if (isRootCanvas()) Refresh();
}

void Canvas::ForceUpdateCanvases()
{
    World* world = World::Current();
    if (!world) return;
    for (Scene* scene : world->Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) RefreshRootsBelow(*root);
    }
}

}  // namespace engine
