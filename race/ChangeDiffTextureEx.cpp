/*
 * Swaps the object's texture by number, putting a fresh copy of the template material on the
 * renderer.
 */
#include "race/ChangeDiffTextureEx.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

void ChangeDiffTextureEx::Change(int index)
{
    if (textures.empty() || !Material) {
        return;
    }
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        throw std::runtime_error("\"" + GetGameObject()->Name() + "\" changes its texture but has no mesh renderer");
    }
    newMaterial = std::make_shared<engine::Material>(*Material);
    const int count = static_cast<int>(textures.size());
    // The index counts from 1 and is clamped: with 3 textures, 0 picks the first and 7 the third.
    index = std::clamp(index, 1, count);
    if (const auto& texture = textures[static_cast<std::size_t>(index - 1)]) {
        newMaterial->SetTexture("_MainTex", texture->Name());
    }
    renderer->SetMaterial(newMaterial);
}
