#pragma once

namespace engine {

// Registers the scene renderers' component types with their template fields
// ("MeshFilter", "MeshRenderer"). Safe to call more than once.
void RegisterRenderTypes();

}  // namespace engine
