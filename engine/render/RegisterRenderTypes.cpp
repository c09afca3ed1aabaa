/*
 * Ties the two component types to their template names; a template's "material" fills
 * sharedMaterial, so no private copy exists after loading.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderTypes()
{
    auto& r = ComponentRegistry::Instance();
    r.Register<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
    r.Register<MeshRenderer>("MeshRenderer")
        .Field("material", &MeshRenderer::sharedMaterial);
}

}  // namespace engine
