#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Guard.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Input.h"

namespace engine {

// Routes input to the UI. Each frame's input phase applies the queued input (keys, mouse,
// touches, typed text) and turns pointer input into widget events: hit tests find the
// top-most graphic under the pointer (active, enabled, a raycast target, inside its masks,
// not under a canvas group that lets pointers through; later siblings and higher canvas
// sorting orders lie on top), so a backdrop blocks what lies beneath it. A press goes to
// the nearest handler up the hierarchy; a click needs the release over the object that
// took the press; moving past the drag threshold starts a drag, which cancels the click
// of a pressed object that does not take the drag itself.
//
// One event system lives in each world, on an object kept across scene loads; current()
// makes it on first use.
class EventSystem : public Component {
public:
    static EventSystem* current();

    int pixelDragThreshold = 10;

    InputState& input() { return input_; }
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every graphic hit at a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    GameObject* RaycastTop(const Vector2& screenPosition) const;

    // The input phase of the frame.
    void Process();

    void Awake() override;
    void OnDestroy() override;

    // Sends an event to every active, enabled handler on the object; false when none took it.
    template <typename H, typename F>
    static bool Execute(GameObject* go, F&& f);
    // The nearest object from go upwards with an active, enabled handler of H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* go);
    // Executes on the nearest handler upwards; returns the object that took it.
    template <typename H, typename F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& f);

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> enter, press, rawPress, drag;
        std::vector<Ref<GameObject>> hovered;
        bool pressed = false;
    };
    void Sync(Pointer& p);
    void Move(Pointer& p, const Vector2& position);
    void Press(Pointer& p, PointerButton button);
    void Release(Pointer& p, bool leave);
    void EnterExit(Pointer& p, GameObject* newEnter);
    void HandleText(const std::string& text);
    void HandleKey(KeyCode key, bool down);

    InputState input_;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    EventToken hook_;
};

template <typename H, typename F>
bool EventSystem::Execute(GameObject* go, F&& f)
{
    if (!go || !go->IsAlive()) return false;
    bool any = false;
    for (H* h : go->GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->IsActiveAndEnabled()) continue;
        any = true;
        Ref<Component> alive(c);
        Guarded([&] {
            if (alive) f(*h);
        });
    }
    return any;
}

template <typename H>
GameObject* EventSystem::GetEventHandler(GameObject* go)
{
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) {
        for (H* h : t->GetGameObject()->GetComponents<H>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && c->IsActiveAndEnabled()) return t->GetGameObject();
        }
    }
    return nullptr;
}

template <typename H, typename F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, F&& f)
{
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, std::forward<F>(f));
    return target;
}

}  // namespace engine
