#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/assets/AssetKinds.h"

namespace engine {

// The mesh an object shows; only its bounds exist here.
class MeshFilter : public Component {
public:
    std::shared_ptr<MeshBounds> mesh;
};

}  // namespace engine
