/*
 * Maps an asset's C++ type to its catalog kind at compile time, with no run-time cost or table.
 * Types are compared exactly, except for bundles, where the bundle base and every class derived
 * from it count.
 */
#pragma once

#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"

namespace engine {

// The catalog kind that holds assets of type T (Any for the base type).
template <typename T>
constexpr AssetKind AssetKindOf()
{
    if constexpr (std::is_same_v<T, TextAsset>) return AssetKind::Text;
    else if constexpr (std::is_same_v<T, Template>) return AssetKind::Template;
    else if constexpr (std::is_same_v<T, SpriteAtlas>) return AssetKind::SpriteAtlas;
    else if constexpr (std::is_same_v<T, Sprite>) return AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, Texture2D>) return AssetKind::Texture;
    else if constexpr (std::is_same_v<T, Material>) return AssetKind::Material;
    else if constexpr (std::is_same_v<T, AudioClip>) return AssetKind::AudioClip;
    else if constexpr (std::is_same_v<T, AnimationClipSet>) return AssetKind::Animation;
    else if constexpr (std::is_same_v<T, SkeletonData>) return AssetKind::Skeleton;
    else if constexpr (std::is_same_v<T, MeshBounds>) return AssetKind::Mesh;
    else if constexpr (std::is_base_of_v<AssetBundleResource, T>) return AssetKind::Bundle;
    else {
        // The condition depends on T, so it is judged only when no branch above matched. An
        // unlisted type, even one derived from a listed type such as Sprite, then stops the build
        // instead of quietly becoming Any.
        static_assert(std::is_same_v<T, Asset>, "not an asset type");
        return AssetKind::Any;
    }
}

}  // namespace engine
