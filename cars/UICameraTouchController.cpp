/*
 * Turns finger movement on the pad into camera rotation for the car scene on panel. Pointer down
 * and up keep touches in step with the fingers present, and a drag counts only while exactly one
 * is there.
 */
#include "cars/UICameraTouchController.h"

#include "cars/IUICarShopScene.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void UICameraTouchController::Awake() { rectTransform = GetGameObject()->GetComponent<engine::RectTransform>(); }

void UICameraTouchController::OnPointerDown(engine::PointerEventData& e) { touches[e.pointerId] = e.position; }

void UICameraTouchController::OnDrag(engine::PointerEventData& e)
{
    if (touches.size() != 1 || touches.count(e.pointerId) == 0) {
        return;
    }
    touches[e.pointerId] = e.position;
    const engine::Vector2 size = rectTransform ? rectTransform->GetRect().size() : engine::Vector2{0, 0};
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    // Scaled by the pad's size: the full width gives 180, the full height -90. Moving 50 across a
    // pad 200 wide gives 45.
    const engine::Vector2 delta{e.delta.x / size.x * 180.0f, e.delta.y / size.y * -90.0f};
    if (IUICarShopScene* scene = panel ? panel->GetComponent<IUICarShopScene>() : nullptr) {
        scene->RotateCamera(delta);
    }
}

void UICameraTouchController::OnPointerUp(engine::PointerEventData& e)
{
    if (IUICarShopScene* scene = panel ? panel->GetComponent<IUICarShopScene>() : nullptr) {
        scene->EndDrag();
    }
    touches.erase(e.pointerId);
}
