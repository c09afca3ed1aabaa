/*
 * Registers the collider, character controller and body components with their template fields,
 * after the render types. Each Register call names a component, and the chained Field calls bind a
 * template key to a member.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RegisterRenderTypes.h"

namespace engine {

void RegisterPhysicsTypes()
{
    RegisterRenderTypes();
    auto& r = ComponentRegistry::Instance();
    // &Collider::isTrigger has the base class in its type. The cast turns it into a member pointer
    // of the registered class, because template deduction does not convert from base to derived.
    r.Register<BoxCollider>("BoxCollider")
        .Field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger))
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    r.Register<MeshCollider>("MeshCollider")
        .Field("isTrigger", static_cast<bool MeshCollider::*>(&Collider::isTrigger))
        .Field("sharedMesh", &MeshCollider::sharedMesh);
    r.Register<CharacterController>("CharacterController")
        .Field("center", &CharacterController::center)
        .Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius);
    r.Register<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass);
}

}  // namespace engine
