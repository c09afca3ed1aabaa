#pragma once

#include "engine/Component.h"

namespace engine {

// Fades and locks a whole subtree: alpha, whether it is interactable and whether it
// blocks pointers (false lets them through to what lies beneath).
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// A mask clips its children: pointers outside its rect do not reach them.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};
class RectMask2D : public Component {};

// Markers that screens look up; the event system hit-tests every canvas whose raycaster
// is not disabled.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
};
class CanvasRenderer : public Component {
public:
    bool cull = false;
};

}  // namespace engine
