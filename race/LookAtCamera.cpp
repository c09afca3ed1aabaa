/*
 * Looks the camera up by name every frame, so a replaced camera is followed; without one the
 * labels keep their last rotation.
 */
#include "race/LookAtCamera.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

void LookAtCamera::Update()
{
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    if (!camera) {
        return;
    }
    for (auto& obj : objs) {
        if (obj) {
            obj->LookAt(*camera->GetTransform());
        }
    }
}
