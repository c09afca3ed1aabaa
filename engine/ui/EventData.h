#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;
class Camera;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What an event handler learns about the event it gets.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
    GameObject* selectedObject = nullptr;
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Vector2 screenPosition{0.0f, 0.0f};
    bool isValid() const { return gameObject != nullptr; }
};

// One pointer (the mouse or a finger) as the event system tracks it.
class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;  // -1 the left mouse button, 0.. touches
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};
    Vector2 pressPosition{0.0f, 0.0f};
    Vector2 scrollDelta{0.0f, 0.0f};
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    GameObject* pointerEnter = nullptr;    // the object under the pointer that took enter
    GameObject* pointerPress = nullptr;    // the object that took the press
    GameObject* rawPointerPress = nullptr; // the object hit at the press
    GameObject* pointerDrag = nullptr;     // the object that takes drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Camera* pressEventCamera = nullptr;    // none: the overlay canvases need no camera
    Camera* enterEventCamera = nullptr;
};

// The handler interfaces: a component implementing one gets that event when its object
// (or, for most events, a descendant without a handler of its own) is hit.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& e) = 0;
};

}  // namespace engine
