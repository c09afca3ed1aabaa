/*
 * Switches off the slot's "boxCollider" child on waking, if present.
 */
#include "park/BuildingSlot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void BuildingSlot::Awake()
{
    if (engine::Transform* box = GetTransform()->Find("boxCollider")) {
        box->GetGameObject()->SetActive(false);
    }
}
