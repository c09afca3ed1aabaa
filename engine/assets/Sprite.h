#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// A sprite: a named picture with its native size in pixels (what "set native size"
// gives an image).
class Sprite : public Asset {
public:
    Sprite(std::string name, glm::vec2 size) : Asset(std::move(name)), size_(size) {}
    AssetKind Kind() const override { return AssetKind::Sprite; }
    glm::vec2 Size() const { return size_; }

private:
    glm::vec2 size_;
};

// A sprite atlas: sprites in the atlas's order.
class SpriteAtlas : public Asset {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), sprites_(std::move(sprites))
    {
    }
    AssetKind Kind() const override { return AssetKind::SpriteAtlas; }

    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // Copies of the sprites, in the atlas's order, each named after its sprite with
    // the clone suffix "(Clone)" appended, as engine copies are.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // A copy of the sprite of that name (suffixed as above), or none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    // The atlas's own sprites, unsuffixed (for sub-asset look-ups).
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

// The suffix an engine copy gets after its original's name.
inline constexpr const char* CloneSuffix = "(Clone)";

}  // namespace engine
