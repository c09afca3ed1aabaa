#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// A texture: only its size matters when nothing is drawn.
class Texture2D : public Asset {
public:
    Texture2D(std::string name, int width, int height) : Asset(std::move(name)), width_(width), height_(height) {}
    AssetKind Kind() const override { return AssetKind::Texture; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
};

// A material: a shader name and named properties (numbers, colours or vectors, and
// texture names). Renderers take copies and change their own.
class Material : public Asset {
public:
    using Value = std::variant<float, glm::vec4, std::string>;

    Material(std::string name, std::string shader, std::map<std::string, Value> properties)
        : Asset(std::move(name)), shader_(std::move(shader)), properties_(std::move(properties))
    {
    }
    AssetKind Kind() const override { return AssetKind::Material; }

    const std::string& Shader() const { return shader_; }
    bool HasProperty(const std::string& name) const { return properties_.count(name) != 0; }
    float GetFloat(const std::string& name) const;
    glm::vec4 GetVector(const std::string& name) const;  // colours too
    std::string GetTexture(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { properties_[name] = v; }
    void SetVector(const std::string& name, glm::vec4 v) { properties_[name] = v; }
    void SetTexture(const std::string& name, std::string texture) { properties_[name] = std::move(texture); }
    const std::map<std::string, Value>& Properties() const { return properties_; }

private:
    std::string shader_;
    std::map<std::string, Value> properties_;
};

// A sound clip: its length is all that playing it needs to know.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, float length) : Asset(std::move(name)), length_(length) {}
    AssetKind Kind() const override { return AssetKind::AudioClip; }
    float Length() const { return length_; }

private:
    float length_;
};

// A named moment in an animation, at seconds from its start.
struct AnimationEventData {
    float time = 0;
    std::string name;  // the function a clip event calls, or a skeletal event's name
};

// Clip animation: named clips with their lengths and events.
class AnimationClipSet : public Asset {
public:
    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<AnimationEventData> events;  // ascending time
    };
    AnimationClipSet(std::string name, std::vector<Clip> clips) : Asset(std::move(name)), clips_(std::move(clips)) {}
    AssetKind Kind() const override { return AssetKind::Animation; }
    const std::vector<Clip>& Clips() const { return clips_; }
    const Clip* Find(const std::string& clip) const;

private:
    std::vector<Clip> clips_;
};

// Skeletal 2D animation data: animations with durations and named events.
class SkeletonData : public Asset {
public:
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<AnimationEventData> events;  // ascending time
    };
    SkeletonData(std::string name, std::vector<Animation> animations)
        : Asset(std::move(name)), animations_(std::move(animations))
    {
    }
    AssetKind Kind() const override { return AssetKind::Skeleton; }
    const std::vector<Animation>& Animations() const { return animations_; }
    const Animation* Find(const std::string& animation) const;

private:
    std::vector<Animation> animations_;
};

// The bounds of a mesh, for colliders and renderers (centre and full size, metres).
class MeshBounds : public Asset {
public:
    MeshBounds(std::string name, glm::vec3 center, glm::vec3 size) : Asset(std::move(name)), center_(center), size_(size) {}
    AssetKind Kind() const override { return AssetKind::Mesh; }
    glm::vec3 Center() const { return center_; }
    glm::vec3 Size() const { return size_; }

private:
    glm::vec3 center_;
    glm::vec3 size_;
};

}  // namespace engine
