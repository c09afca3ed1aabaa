#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/assets/AssetKinds.h"

namespace engine {

// A recorded renderer: the material it would draw with. sharedMaterial is the asset the
// template names; Material() makes the renderer's own copy on first use (and keeps it),
// so changing it never touches the shared asset or another renderer.
class MeshRenderer : public Component {
public:
    std::shared_ptr<engine::Material> sharedMaterial;

    // The renderer's own copy (made from sharedMaterial on first use); none without one.
    std::shared_ptr<engine::Material> Material();
    // Draws with this material from now on, as its own.
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // True once the renderer has its own copy.
    bool HasOwnMaterial() const { return own_ != nullptr; }

private:
    std::shared_ptr<engine::Material> own_;
};

}  // namespace engine
