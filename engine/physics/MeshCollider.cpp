/*
 * Answers the box queries from mesh bounds looked up afresh on each call, so a swapped mesh shows
 * in the next centre and size.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const MeshBounds* MeshCollider::Mesh() const
{
    // The pointer returned is borrowed: it keeps no mesh alive.
    if (sharedMesh) {
        return sharedMesh.get();
    }
    auto* filter = GetComponent<MeshFilter>();
    return filter && filter->mesh ? filter->mesh.get() : nullptr;
}

Vector3 MeshCollider::LocalCenter() const
{
    const MeshBounds* m = Mesh();
    return m ? m->Center() : Vector3(0.0f);
}

Vector3 MeshCollider::LocalSize() const
{
    const MeshBounds* m = Mesh();
    return m ? m->Size() : Vector3(0.0f);
}

}  // namespace engine
