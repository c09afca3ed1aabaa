#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// Reads one asset file of the given kind (everything but templates and bundles,
// which have their own readers). name becomes the asset's name; what names the file
// in error messages. Throws AssetError for a malformed file.
//
// Formats (JSON except text):
//   spriteatlas  {"sprites": [{"name": "icon_no1", "size": [64, 64]}, ...]}  names unique
//   sprite       {"size": [w, h]}
//   texture      {"width": 256, "height": 128}
//   material     {"shader": "Standard", "properties": {"_Color": [1,1,1,1], "_Glossiness": 0.5,
//                 "_MainTex": "texture name"}}
//   audioclip    {"length": 1.5}
//   animation    {"clips": [{"name": "open", "length": 0.5, "loop": false,
//                 "events": [{"time": 0.25, "name": "OnOpened"}]}]}
//   skeleton     {"animations": [{"name": "idle", "duration": 1.0, "events": [{"time": 0.5, "name": "hit"}]}]}
//   mesh         {"center": [0,0,0], "size": [1,1,1]}
std::shared_ptr<Asset> ReadAsset(AssetKind kind, std::string name, std::string_view bytes, const std::string& what);

// The asset name of a key or file: its file name without the extension.
std::string AssetNameOf(std::string_view path);

}  // namespace engine
