#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// One component entry of a template: the registered type's name and its serialised
// fields (read by the type's field table when the template is instantiated).
struct TemplateComponentData {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

// One object of a template tree.
struct TemplateNodeData {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    // A plain transform, or a UI rect transform when isRect.
    bool isRect = false;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchoredPosition{0.0f};
    std::vector<TemplateComponentData> components;
    std::vector<TemplateNodeData> children;
};

// A template (prefab): an object tree in JSON.
//   {"name": "UIConfirm", "active": true, "tag": "Untagged", "layer": 5,
//    "transform": {"position": [0,0,0], "euler": [0,0,0], "scale": [1,1,1]}
//      or "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//                  "sizeDelta": [0,0], "anchoredPosition": [0,0]},
//    "components": [{"type": "Button", "fields": {...}}],
//    "children": [ ...objects of the same form... ]}
// Field values: plain JSON values (numbers, strings, booleans, [x,y,z] vectors,
// [r,g,b,a] colours), {"ref": "Anchor/btn_ok"} for an object inside the template (by
// '/' path from the template root, "" for the root), {"ref": "...", "component":
// "Button"} for a component on it, {"asset": "Assets/...", "sub": "name"} for an
// asset by key (sub picks a sub-asset, such as a sprite of an atlas), null for
// none, and arrays of these. Object references must name objects of the tree.
class Template : public Asset {
public:
    Template(std::string name, TemplateNodeData root) : Asset(std::move(name)), root_(std::move(root)) {}
    AssetKind Kind() const override { return AssetKind::Template; }

    // Throws AssetError for a malformed template.
    static std::shared_ptr<Template> Read(std::string name, std::string_view json, const std::string& what);
    static std::shared_ptr<Template> FromJson(std::string name, const nlohmann::json& root, const std::string& what);

    const TemplateNodeData& Root() const { return root_; }

    // Asset keys the fields name, in first-use order; the loader fills them in.
    const std::vector<std::string>& AssetKeys() const { return assetKeys_; }
    void SetReferencedAsset(const std::string& key, std::shared_ptr<Asset> asset) { assets_[key] = std::move(asset); }
    std::shared_ptr<Asset> ReferencedAsset(const std::string& key) const;

private:
    TemplateNodeData root_;
    std::vector<std::string> assetKeys_;
    std::map<std::string, std::shared_ptr<Asset>> assets_;
};

// Finds the node at a '/' path below root ("" is root itself); null when absent.
const TemplateNodeData* FindTemplateNode(const TemplateNodeData& root, std::string_view path);

}  // namespace engine
