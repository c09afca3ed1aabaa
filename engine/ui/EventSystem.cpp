/*
 * Turns a frame's queued input into events on scene objects. Process takes the queue and routes
 * each entry: pointer entries go through Move, Press and Release, while text and keys go to the
 * selected object. Those three find the object under the point by walking the scene tree, then
 * hand the pointer's event data to handlers on that object or above it. Each pointer remembers its
 * objects as Refs between frames, and Sync copies them into the raw pointers that handlers see, so
 * it is repeated between handler calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Shared by all worlds, so current() compares its world before using it.
Ref<EventSystem> g_current;

struct Hit {
    GameObject* go;
    int order;
    std::size_t index;
};

struct Walk {
    Vector2 point;
    std::vector<Hit>* hits;
    std::size_t index = 0;
};

// Collects the objects hit at the point, parent before children and siblings in order, so a larger
// index lies further on top. The canvas order is passed down by value, which keeps one branch from
// changing its siblings' order. An early return drops the whole subtree.
void Visit(GameObject& go, Walk& w, int order, bool inCanvas)
{
    if (!go.ActiveInHierarchy()) return;
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        if (auto* raycaster = go.GetComponent<GraphicRaycaster>(); raycaster && !raycaster->Enabled()) return;
        // A nested canvas without overrideSorting keeps the order it inherited.
        if (canvas->isRootCanvas() || canvas->overrideSorting) order = canvas->sortingOrder;
        inCanvas = true;
    }
    if (auto* group = go.GetComponent<CanvasGroup>(); group && group->Enabled() && !group->blocksRaycasts) {
        // Pointers pass through the whole subtree.
        return;
    }
    // A mask clips its subtree: nothing below it is hit outside its rect.
    if (go.GetComponent<Mask>() || go.GetComponent<RectMask2D>()) {
        auto* rt = dynamic_cast<RectTransform*>(go.GetTransform());
        bool enabledMask = false;
        if (auto* m = go.GetComponent<Mask>()) enabledMask |= m->Enabled();
        if (auto* m = go.GetComponent<RectMask2D>()) enabledMask |= m->Enabled();
        if (enabledMask && rt && !rt->ContainsScreenPoint(w.point)) return;
    }
    if (inCanvas) {
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (g->Enabled() && g->raycastTarget && g->Raycast(w.point)) {
                w.hits->push_back({&go, order, w.index});
                // One hit per object is enough, however many graphics it has.
                break;
            }
        }
    }
    ++w.index;
    for (Transform* child : go.GetTransform()->Children()) Visit(*child->GetGameObject(), w, order, inCanvas);
}

}  // namespace

EventSystem* EventSystem::current()
{
    World* world = World::Current();
    if (!world) return nullptr;
    if (EventSystem* es = g_current.Get(); es && &es->GetWorld() == world) return es;
    GameObject* go = GameObject::Create("EventSystem");
    world->DontDestroyOnLoad(*go);
    return go->AddComponent<EventSystem>();
}

void EventSystem::Awake()
{
    // A second event system in the same world does not displace the first.
    if (!g_current || &g_current->GetWorld() != &GetWorld()) g_current = this;
    // The token is kept so that OnDestroy can take Process off the world's input event again.
    hook_ = GetWorld().Input().Add(this, &EventSystem::Process);
}

void EventSystem::OnDestroy()
{
    GetWorld().Input().Remove(hook_);
}

void EventSystem::SetSelectedGameObject(GameObject* go)
{
    GameObject* old = selected_.Get();
    if (old == go) return;
    BaseEventData e;
    if (old) Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
    // The change falls between the two events: during OnDeselect the old object still reads as
    // selected, during OnSelect the new one does.
    selected_ = go;
    if (go) Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
}

// An unknown id gives false. That includes a lifted finger, whose entry Process erases.
bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.enter.Get() != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const
{
    // Hit tests read rects, so the layout is brought up to date first; every raycast pays for that
    // pass.
    Canvas::ForceUpdateCanvases();
    std::vector<Hit> hits;
    Walk w{screenPosition, &hits};
    for (Scene* scene : GetWorld().Scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) Visit(*root, w, 0, false);
    }
    // The canvas order decides first, then the walk index. Hits with (order, index) of (0, 5), (1,
    // 2) and (0, 7) come out as (1, 2), (0, 7), (0, 5).
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.index > b.index;
    });
    std::vector<RaycastResult> out;
    for (const Hit& h : hits) out.push_back({h.go, screenPosition});
    return out;
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPosition) const
{
    const auto all = RaycastAll(screenPosition);
    return all.empty() ? nullptr : all.front().gameObject;
}

// A Ref whose object has been destroyed reads as null, so handlers get null instead of a stale
// pointer. This also clears the used flag left by the previous event.
void EventSystem::Sync(Pointer& p)
{
    p.data.pointerEnter = p.enter.Get();
    p.data.pointerPress = p.press.Get();
    p.data.rawPointerPress = p.rawPress.Get();
    p.data.pointerDrag = p.drag.Get();
    p.data.selectedObject = selected_.Get();
    p.data.used = false;
}

// Moves the hover from one chain of ancestors to another and tells only the objects that differ.
// Going from Root > Panel > A to Root > Panel > B sends an exit to A and an enter to B; Root and
// Panel hear nothing. A null newEnter makes the new chain empty, so everything hovered gets an
// exit.
void EventSystem::EnterExit(Pointer& p, GameObject* newEnter)
{
    Sync(p);
    // Null on both sides does not return early: the entered object may have been destroyed, and
    // its surviving ancestors in hovered still need their exits.
    if (p.enter.Get() == newEnter && newEnter) return;
    // The chain of the new object up to the root, to find what the two share.
    std::vector<GameObject*> newChain;
    for (Transform* t = newEnter ? newEnter->GetTransform() : nullptr; t; t = t->Parent()) newChain.push_back(t->GetGameObject());
    // Leave what is not shared, innermost first.
    std::vector<Ref<GameObject>> keep;
    for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it) {
        GameObject* go = it->Get();
        if (!go) continue;
        if (std::find(newChain.begin(), newChain.end(), go) != newChain.end()) continue;
        Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    std::vector<Ref<GameObject>> hovered;
    // Enter what is new, outermost first.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        GameObject* go = *it;
        const bool was = std::any_of(p.hovered.begin(), p.hovered.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
        hovered.push_back(go);
        if (!was) {
            // Set only now, so the exit handlers above still saw the old object as pointerEnter.
            p.enter = newEnter;
            Sync(p);
            Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
        }
    }
    p.hovered = std::move(hovered);
    p.enter = newEnter;
    Sync(p);
}

void EventSystem::Move(Pointer& p, const Vector2& position)
{
    // The delta needs the previous position, so it is taken before that is overwritten.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    GameObject* over = RaycastTop(position);
    p.data.pointerCurrentRaycast = {over, position};
    EnterExit(p, over);
    if (!p.pressed) return;
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    if (!p.data.dragging) {
        const Vector2 moved = position - p.data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths are compared. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        if (p.data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        Sync(p);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        p.data.dragging = true;
    }
    // A press on something that does not take the drag itself is let go: no click follows.
    if (GameObject* press = p.press.Get(); press && press != drag) {
        Sync(p);
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        p.data.eligibleForClick = false;
        // With the press forgotten, Release sends this object neither a second pointer-up nor a
        // click.
        p.press.Reset();
        p.rawPress.Reset();
    }
    Sync(p);
    // The Ref is read again because the handlers called above may have destroyed the drag object.
    if (GameObject* d = p.drag.Get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Press(Pointer& p, PointerButton button)
{
    p.data.button = button;
    p.data.eligibleForClick = true;
    p.data.delta = {0.0f, 0.0f};
    p.data.dragging = false;
    // Restored on each press, before OnInitializePotentialDrag runs below, where a handler can
    // turn it off for this press alone.
    p.data.useDragThreshold = true;
    p.data.pressPosition = p.data.position;
    GameObject* over = RaycastTop(p.data.position);
    p.data.pointerCurrentRaycast = {over, p.data.position};
    p.data.pointerPressRaycast = p.data.pointerCurrentRaycast;
    EnterExit(p, over);
    p.pressed = true;

    // Selection follows the press: what took it (or nothing) becomes selected.
    GameObject* selectable = GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.Get()) SetSelectedGameObject(selectable);

    Sync(p);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    // An object that handles clicks but not pointer-down must still count as pressed, or Release
    // would have nothing to match the click against.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::UnscaledTime();
    if (pressed && pressed == p.press.Get() && now - p.data.clickTime < 0.3f) {
        ++p.data.clickCount;
    } else {
        p.data.clickCount = 1;
    }
    p.data.clickTime = now;
    p.press = pressed;
    p.rawPress = over;
    // This may be an ancestor of the pressed object, such as a scrolling area around a button.
    // Move then takes the press away from the button once the drag starts.
    p.drag = GetEventHandler<IDragHandler>(over);
    Sync(p);
    if (GameObject* d = p.drag.Get()) {
        Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
    }
}

// Ends a press in a fixed order: pointer-up, then a click or a drop, then end-drag. The drag state
// is cleared only after that, so a drop handler can still read pointerDrag. A release without a
// press is ignored.
void EventSystem::Release(Pointer& p, bool leave)
{
    if (!p.pressed) return;
    p.pressed = false;
    GameObject* over = RaycastTop(p.data.position);
    p.data.pointerCurrentRaycast = {over, p.data.position};
    Sync(p);
    if (GameObject* press = p.press.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    }
    // The handler is looked up from the release point, so pressing one child of a button and
    // releasing over another still clicks the button.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    Sync(p);
    // The press is read again after OnPointerUp, which may have destroyed it. An object that takes
    // its own drag keeps its press, so a release over it counts as a click, not a drop.
    if (p.press.Get() && p.press.Get() == clickHandler && p.data.eligibleForClick) {
        Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    } else if (p.data.dragging && over) {
        ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p.data); });
    }
    Sync(p);
    if (p.data.dragging) {
        if (GameObject* d = p.drag.Get()) Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    p.data.eligibleForClick = false;
    p.data.dragging = false;
    p.press.Reset();
    p.rawPress.Reset();
    p.drag.Reset();
    // A lifted finger leaves what it was over; the mouse stays over it.
    EnterExit(p, leave ? nullptr : over);
}

void EventSystem::HandleText(const std::string& text)
{
    GameObject* go = selected_.Get();
    if (!go) return;
    for (InputField* f : go->GetComponents<InputField>()) {
        if (f->IsActiveAndEnabled() && f->isFocused()) Guarded([&] { f->TypeText(text); });
    }
}

void EventSystem::HandleKey(KeyCode key, bool down)
{
    if (!down) return;
    GameObject* go = selected_.Get();
    if (!go) return;
    if (key == KeyCode::Backspace) {
        for (InputField* f : go->GetComponents<InputField>()) {
            if (f->IsActiveAndEnabled()) Guarded([&] { f->Backspace(); });
        }
    } else if (key == KeyCode::Return) {
        BaseEventData e;
        Execute<ISubmitHandler>(go, [&](ISubmitHandler& h) { h.OnSubmit(e); });
    }
}

void EventSystem::Process()
{
    const float dt = Time::UnscaledDeltaTime();
    input_.BeginFrame();
    std::vector<InputEvent> events;
    // Input queued by a handler during the loop lands in the emptied queue, not in the list being
    // walked.
    events.swap(input_.queue);
    for (const InputEvent& e : events) {
        input_.Apply(e, dt);
        switch (e.kind) {
        case InputEvent::Kind::MouseMove: {
            Pointer& p = pointers_[-1];
            p.data.pointerId = -1;
            Move(p, e.position);
            break;
        }
        case InputEvent::Kind::MouseButton: {
            // Buttons 0, 1 and 2 become ids -1, -2 and -3, which stay clear of the touch ids
            // counted from 0.
            Pointer& p = pointers_[-1 - e.button];
            p.data.pointerId = -1 - e.button;
            // Mouse moves update only pointer -1, so the other buttons' pointers catch up with the
            // position here before they press or release.
            if (p.data.position != e.position || !p.enter) Move(p, e.position);
            if (e.down) {
                Press(p, static_cast<PointerButton>(e.button));
            } else {
                Release(p, false);
            }
            break;
        }
        case InputEvent::Kind::Touch: {
            Pointer& p = pointers_[e.fingerId];
            p.data.pointerId = e.fingerId;
            if (e.phase == TouchPhase::Began) {
                // Set directly instead of through Move, so no delta arises from a position the
                // finger never had; Press does its own hit test and enter.
                p.data.position = e.position;
                Press(p, PointerButton::Left);
            } else if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
                Move(p, e.position);
            } else {
                // A drag gets its last step before it ends.
                if (p.data.position != e.position) Move(p, e.position);
                Release(p, true);
                pointers_.erase(e.fingerId);
            }
            break;
        }
        case InputEvent::Kind::Scroll: {
            Pointer& p = pointers_[-1];
            // For a scroll entry, position carries the scroll amount; the hit test uses the
            // mouse's last known place.
            p.data.scrollDelta = e.position;
            Sync(p);
            GameObject* over = RaycastTop(p.data.position);
            ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(p.data); });
            break;
        }
        case InputEvent::Kind::Text: HandleText(e.text); break;
        case InputEvent::Kind::Key: HandleKey(e.key, e.down); break;
        }
    }
    input_.UpdateAxes(dt);
    // Runs after the whole queue, so it goes to whatever the frame's presses left selected.
    if (GameObject* go = selected_.Get()) {
        BaseEventData e;
        Execute<IUpdateSelectedHandler>(go, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(e); });
    }
}

}  // namespace engine
