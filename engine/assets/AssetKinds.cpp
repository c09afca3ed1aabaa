/*
 * Looks up material properties, clips, animations and sprites by name. A missing name is not an
 * error: materials answer with a zero or empty value, the others with null. Clips and animations
 * come back as pointers into the asset, sprites as fresh copies the caller may change.
 */
#include "engine/assets/AssetKinds.h"

#include "engine/assets/Sprite.h"

namespace engine {

float Material::GetFloat(const std::string& name) const
{
    const auto it = properties_.find(name);
    if (it != properties_.end()) {
        // get_if gives null when the property holds another type, so a texture name read as a
        // float yields 0, just like a missing property. HasProperty tells whether the name exists
        // at all.
        if (const auto* f = std::get_if<float>(&it->second)) {
            return *f;
        }
    }
    return 0.0f;
}

glm::vec4 Material::GetVector(const std::string& name) const
{
    const auto it = properties_.find(name);
    if (it != properties_.end()) {
        if (const auto* v = std::get_if<glm::vec4>(&it->second)) {
            return *v;
        }
    }
    return glm::vec4(0.0f);
}

std::string Material::GetTexture(const std::string& name) const
{
    const auto it = properties_.find(name);
    if (it != properties_.end()) {
        if (const auto* s = std::get_if<std::string>(&it->second)) {
            return *s;
        }
    }
    return {};
}

// The pointer refers to an element of clips_, so the caller must keep the set alive while using
// it.
const AnimationClipSet::Clip* AnimationClipSet::Find(const std::string& clip) const
{
    for (const auto& c : clips_) {
        if (c.name == clip) {
            return &c;
        }
    }
    return nullptr;
}

const SkeletonData::Animation* SkeletonData::Find(const std::string& animation) const
{
    for (const auto& a : animations_) {
        if (a.name == animation) {
            return &a;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const
{
    std::vector<std::shared_ptr<Sprite>> copies;
    copies.reserve(sprites_.size());
    for (const auto& s : sprites_) {
        auto copy = std::make_shared<Sprite>(*s);
        // Only the copy gets the suffix; the atlas keeps the plain names that GetSprite compares
        // with.
        copy->SetName(s->Name() + CloneSuffix);
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const
{
    for (const auto& s : sprites_) {
        if (s->Name() == name) {
            auto copy = std::make_shared<Sprite>(*s);
            copy->SetName(s->Name() + CloneSuffix);
            return copy;
        }
    }
    return nullptr;
}

}  // namespace engine
