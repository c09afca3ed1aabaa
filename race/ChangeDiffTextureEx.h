#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/AssetKinds.h"

// A stage look: shows one of several textures on its object's renderer, through a copy
// of the given material.
class ChangeDiffTextureEx : public engine::Component {
public:
    int textureId = 1;  // counted from 1
    std::shared_ptr<engine::Material> Material;
    std::shared_ptr<engine::Material> newMaterial;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;

    void Start() override { Change(textureId); }
    // Shows texture number index (clamped to 1 .. the count); nothing without textures or
    // a material.
    void Change(int index);
};
