/*
 * Turns one JSON document into a list of named assets and answers lookups on it by name and kind.
 * Loading is all or nothing: an entry that breaks a rule throws AssetError and no bundle is
 * returned. Lookups scan the list in document order and hand out shared pointers to the stored
 * assets, so an asset can outlive its bundle.
 */
#include "engine/assets/AssetBundle.h"

#include <set>

#include <fmt/format.h>

#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonRead.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"

namespace engine {

using namespace json_read;

bool KindMatches(AssetKind requested, AssetKind actual)
{
    return requested == AssetKind::Any || requested == actual;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, const std::string& what)
{
    const auto root = json_read::Parse(bytes, what);
    auto bundle = std::make_shared<AssetBundle>();
    std::set<std::string> names;
    for (const auto& entry : Array(Member(Object(root, what), "assets", what), what + " assets")) {
        const std::string name = String(Member(entry, "name", what + " asset"), what + " asset name");
        // Prefix for the error messages about this entry: for a document called ui it reads ui
        // asset "UIConfirm".
        const std::string at = fmt::format("{} asset \"{}\"", what, name);
        // Unique names let the lookups stop at, or expect, a single match.
        if (!names.insert(name).second) {
            throw AssetError(at + ": name used twice");
        }
        AssetKind kind;
        const std::string kindText = String(Member(entry, "kind", at), at + " kind");
        // Any is a request and not a real kind, and bundles do not nest, so both are refused along
        // with unknown spellings.
        if (!ParseAssetKind(kindText, kind) || kind == AssetKind::Any || kind == AssetKind::Bundle) {
            throw AssetError(fmt::format("{}: kind \"{}\" cannot be in a bundle", at, kindText));
        }
        std::shared_ptr<Asset> asset;
        if (kind == AssetKind::Text) {
            asset = std::make_shared<TextAsset>(name, String(Member(entry, "text", at), at + " text"));
        } else if (kind == AssetKind::Template) {
            asset = Template::FromJson(name, Member(entry, "data", at), at);
        } else {
            // ReadAsset is given text, as an asset's own file would hold, so the parsed data is
            // written back out as JSON.
            asset = ReadAsset(kind, name, Member(entry, "data", at).dump(), at);
        }
        bundle->assets_.push_back(std::move(asset));
    }
    return bundle;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, AssetKind kind) const
{
    for (const auto& a : assets_) {
        if (a->Name() == name && KindMatches(kind, a->Kind())) {
            return a;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadSubAssets(const std::string& name, AssetKind kind) const
{
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& a : assets_) {
        if (a->Name() != name) {
            continue;
        }
        // Only atlases have sub-assets here; for another kind of asset the result is empty.
        if (const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(a)) {
            for (const auto& s : atlas->Sprites()) {
                if (KindMatches(kind, s->Kind())) {
                    out.push_back(s);
                }
            }
        }
    }
    return out;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAssetWithSubAssets(const std::string& name, AssetKind kind) const
{
    std::vector<std::shared_ptr<Asset>> out;
    // The main asset is left out when its own kind does not match, yet its sprites may still be
    // returned. A request for Any on an atlas gives the atlas, then its sprites.
    if (auto main = LoadAsset(name, kind)) {
        out.push_back(std::move(main));
    }
    for (auto& s : LoadSubAssets(name, kind)) {
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<std::string> AssetBundle::AssetNames() const
{
    std::vector<std::string> names;
    for (const auto& a : assets_) {
        names.push_back(a->Name());
    }
    return names;
}

}  // namespace engine
