#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown for content that cannot be read: a malformed catalog, template or asset file,
// or an asset that does not exist. what() says which and why.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kinds of content the catalog knows. Any stands for "whatever the entry holds".
enum class AssetKind { Any, Text, Template, SpriteAtlas, Sprite, Texture, Material, AudioClip, Animation, Skeleton, Mesh, Bundle };

// Catalog spelling of a kind ("text", "prefab", "spriteatlas", ...); false when unknown.
bool ParseAssetKind(std::string_view text, AssetKind& out);
const char* AssetKindName(AssetKind kind);

// Base of everything the asset system hands out. Assets are shared: the cache, the
// scene objects that use them and copies made from them hold them by shared_ptr.
class Asset {
public:
    virtual ~Asset() = default;
    virtual AssetKind Kind() const = 0;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    Asset() = default;
    explicit Asset(std::string name) : name_(std::move(name)) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

private:
    std::string name_;
};

// A text file as it stands (the configuration file is one).
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
    AssetKind Kind() const override { return AssetKind::Text; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
