/*
 * Gives a renderer its own material lazily by cloning the shared one; a material passed to
 * SetMaterial is used directly, without cloning.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<engine::Material> MeshRenderer::Material()
{
    if (!own_ && sharedMaterial) {
        own_ = std::make_shared<engine::Material>(*sharedMaterial);
        sharedMaterial = own_;
    }
    return own_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<engine::Material> material)
{
    own_ = material;
    sharedMaterial = std::move(material);
}

}  // namespace engine
