#pragma once

#include <memory>

#include "engine/assets/AssetKinds.h"
#include "engine/physics/Collider.h"

namespace engine {

// A collider shaped as its mesh's bounding box: the mesh it names, else the mesh of the
// object's MeshFilter; without either it is an empty box at the origin.
class MeshCollider : public Collider {
public:
    std::shared_ptr<MeshBounds> sharedMesh;

    Vector3 LocalCenter() const override;
    Vector3 LocalSize() const override;

private:
    const MeshBounds* Mesh() const;
};

}  // namespace engine
