/*
 * Samples pointer and object positions once per Update call.
 */
#include "data/config/Pos.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

void Pos::Update()
{
    screenPos = engine::Input::mousePosition();
    worldPos = GetTransform()->Position();
    // Without a main camera, viewPos keeps its previous value.
    if (engine::Camera* camera = engine::Camera::main()) {
        viewPos = camera->WorldToViewportPoint(worldPos);
    }
}
