/*
 * Reads template JSON into a tree of plain node data and checks it before any scene object is
 * made. One Reader walks the tree depth first and gathers asset keys and object references from
 * the field values on the way. References are checked only once the tree is complete, since a
 * field may name an object that comes later. Component types and field names are not matched
 * against a registry here; that happens at instantiation.
 */
#include "engine/assets/Template.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/JsonRead.h"

namespace engine {

using nlohmann::json;
using namespace json_read;

namespace {

// The root has depth 0, so 25 levels pass. Each level costs two levels of JSON nesting, an array
// and an object, so the deepest object sits at JSON depth 48, within the parser's default limit of
// 64.
constexpr int kMaxTreeDepth = 24;
// Counted over the whole tree, root included: the 20001st object throws.
constexpr std::size_t kMaxNodes = 20000;

// Serves one template only, as the lists and the node count build up over the whole walk. what
// must be set before Node is called, since it begins the error texts.
struct Reader {
    std::string what;
    // Each key once, in the order first met.
    std::vector<std::string> assetKeys;
    std::vector<std::pair<std::string, std::string>> refs;  // (path, where)
    std::size_t nodes = 0;

    // Searches one field value for references and checks their shape. Nothing is converted, as the
    // component keeps the JSON itself; plain scalars pass unchecked. A field's own value has depth
    // 0 and each array or record adds one, so a value inside eight nested arrays still passes.
    void Value(const json& v, const std::string& where, int depth)
    {
        if (depth > 8) {
            throw AssetError(where + ": field value nested too deep");
        }
        if (v.is_array()) {
            for (const auto& item : v) {
                Value(item, where, depth + 1);
            }
            return;
        }
        if (!v.is_object()) {
            return;
        }
        // Tested first, so an object with both "ref" and "asset" counts as an object reference and
        // its asset key is not collected. A null "ref" counts as absent and the search goes on.
        if (const auto* ref = OptionalMember(v, "ref", where)) {
            refs.emplace_back(String(*ref, where + " ref"), where);
            if (const auto* comp = OptionalMember(v, "component", where)) {
                if (String(*comp, where + " component").empty()) {
                    throw AssetError(where + ": empty component type");
                }
            }
            return;
        }
        if (const auto* asset = OptionalMember(v, "asset", where)) {
            const std::string key = String(*asset, where + " asset");
            if (key.empty()) {
                throw AssetError(where + ": empty asset key");
            }
            if (const auto* sub = OptionalMember(v, "sub", where)) {
                // Called only for its type check; the string is not kept.
                String(*sub, where + " sub");
            }
            if (std::find(assetKeys.begin(), assetKeys.end(), key) == assetKeys.end()) {
                assetKeys.push_back(key);
            }
            return;
        }
        // Any other object is a plain value record; its members may hold references.
        for (const auto& [k, member] : v.items()) {
            Value(member, where + "." + k, depth + 1);
        }
    }

    // Reads one object and, by recursion, its subtree. Absent or null keys leave the defaults of
    // TemplateNodeData in place; only "name" is required. The path serves error texts and is empty
    // for the root.
    TemplateNodeData Node(const json& j, const std::string& path, int depth)
    {
        if (depth > kMaxTreeDepth) {
            throw AssetError(fmt::format("{}: objects nested deeper than {} levels", what, kMaxTreeDepth));
        }
        if (++nodes > kMaxNodes) {
            throw AssetError(fmt::format("{}: more than {} objects", what, kMaxNodes));
        }
        const std::string where = fmt::format("{} object \"{}\"", what, path);
        Object(j, where);
        TemplateNodeData n;
        n.name = String(Member(j, "name", where), where + " name");
        // Paths are split at '/', so a child named "a/b" could never be reached by one.
        if (n.name.find('/') != std::string::npos) {
            throw AssetError(where + ": a name may not contain '/'");
        }
        if (const auto* a = OptionalMember(j, "active", where)) {
            n.active = Bool(*a, where + " active");
        }
        if (const auto* t = OptionalMember(j, "tag", where)) {
            n.tag = String(*t, where + " tag");
        }
        if (const auto* l = OptionalMember(j, "layer", where)) {
            n.layer = Int(*l, where + " layer");
            if (n.layer < 0 || n.layer > 31) {
                throw AssetError(where + ": layer outside 0..31");
            }
        }
        const auto* transform = OptionalMember(j, "transform", where);
        const auto* rect = OptionalMember(j, "rect", where);
        // Both forms set position, euler and scale, so accepting both would leave it unclear which
        // one wins.
        if (transform && rect) {
            throw AssetError(where + ": both a transform and a rect");
        }
        if (transform) {
            const auto& t = Object(*transform, where + " transform");
            if (const auto* p = OptionalMember(t, "position", where)) n.position = Vec3(*p, where + " position");
            if (const auto* e = OptionalMember(t, "euler", where)) n.euler = Vec3(*e, where + " euler");
            if (const auto* s = OptionalMember(t, "scale", where)) n.scale = Vec3(*s, where + " scale");
        }
        if (rect) {
            const auto& r = Object(*rect, where + " rect");
            // Set by the mere presence of "rect", so an empty {} also makes a rect object, with
            // default values.
            n.isRect = true;
            if (const auto* v = OptionalMember(r, "anchorMin", where)) n.anchorMin = Vec2(*v, where + " anchorMin");
            if (const auto* v = OptionalMember(r, "anchorMax", where)) n.anchorMax = Vec2(*v, where + " anchorMax");
            if (const auto* v = OptionalMember(r, "pivot", where)) n.pivot = Vec2(*v, where + " pivot");
            if (const auto* v = OptionalMember(r, "sizeDelta", where)) n.sizeDelta = Vec2(*v, where + " sizeDelta");
            if (const auto* v = OptionalMember(r, "anchoredPosition", where)) {
                n.anchoredPosition = Vec2(*v, where + " anchoredPosition");
            }
            if (const auto* v = OptionalMember(r, "position", where)) n.position = Vec3(*v, where + " position");
            if (const auto* v = OptionalMember(r, "euler", where)) n.euler = Vec3(*v, where + " euler");
            if (const auto* v = OptionalMember(r, "scale", where)) n.scale = Vec3(*v, where + " scale");
        }
        if (const auto* comps = OptionalMember(j, "components", where)) {
            for (const auto& c : Array(*comps, where + " components")) {
                TemplateComponentData cd;
                cd.type = String(Member(c, "type", where + " component"), where + " component type");
                if (cd.type.empty()) {
                    throw AssetError(where + ": a component without a type");
                }
                const std::string cwhere = fmt::format("{} component {}", where, cd.type);
                if (const auto* f = OptionalMember(c, "fields", cwhere)) {
                    // A copy, so the template does not depend on the parsed document staying
                    // alive.
                    cd.fields = Object(*f, cwhere + " fields");
                    for (const auto& [k, v] : cd.fields.items()) {
                        Value(v, cwhere + " field " + k, 0);
                    }
                }
                n.components.push_back(std::move(cd));
            }
        }
        if (const auto* kids = OptionalMember(j, "children", where)) {
            for (const auto& k : Array(*kids, where + " children")) {
                // Peeks at the name before the child is checked, just to give errors a path: a
                // nameless child of "Panel" is reported as "Panel/?", and Node then throws for it.
                // contains comes first because operator[] on a const object requires the key to
                // exist.
                const std::string childName = k.is_object() && k.contains("name") && k["name"].is_string()
                                                  ? k["name"].get<std::string>()
                                                  : std::string("?");
                n.children.push_back(Node(k, path.empty() ? childName : path + "/" + childName, depth + 1));
            }
        }
        return n;
    }
};

}  // namespace

// Follows path one segment at a time from root, whose own name is never compared; an empty path
// gives root itself. The first child with a matching name is taken without going back: if two
// siblings are named "A" and only the second has a child "B", "A/B" gives null. The result points
// into the tree and lives no longer than it.
const TemplateNodeData* FindTemplateNode(const TemplateNodeData& root, std::string_view path)
{
    const TemplateNodeData* node = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view seg = path.substr(0, slash);
        const TemplateNodeData* next = nullptr;
        for (const auto& c : node->children) {
            if (c.name == seg) {
                next = &c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
        // Without a slash this was the last segment, and the empty path ends the loop. A trailing
        // slash ends it too, so "A/" finds the same node as "A".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

std::shared_ptr<Template> Template::FromJson(std::string name, const json& root, const std::string& what)
{
    Reader reader;
    reader.what = what;
    TemplateNodeData tree = reader.Node(root, "", 0);
    // Must come before the tree is moved into the template below. The where text saved with each
    // reference lets the error name the field that holds it.
    for (const auto& [path, where] : reader.refs) {
        if (!FindTemplateNode(tree, path)) {
            throw AssetError(fmt::format("{}: reference \"{}\" names no object of the template", where, path));
        }
    }
    auto t = std::make_shared<Template>(std::move(name), std::move(tree));
    t->assetKeys_ = std::move(reader.assetKeys);
    return t;
}

std::shared_ptr<Template> Template::Read(std::string name, std::string_view text, const std::string& what)
{
    return FromJson(std::move(name), json_read::Parse(text, what), what);
}

// Gives null for a key that has no entry in assets_; TemplateContext::AssetAt hands that null on
// to the field reader.
std::shared_ptr<Asset> Template::ReferencedAsset(const std::string& key) const
{
    const auto it = assets_.find(key);
    return it == assets_.end() ? nullptr : it->second;
}

}  // namespace engine
