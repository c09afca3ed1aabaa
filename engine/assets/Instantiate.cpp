/*
 * Builds a live object tree from a template or from another live tree, in two passes: objects and
 * components first, field values second, so a field may refer to an object created after its own.
 * Both overloads hold an inactive root in a guard and finish in the same order: place under the
 * parent, release the guard, set the root's active flag. The template path queues field work while
 * building and resolves references by path through a context; the copy path records
 * original-to-copy pairs in a map instead.
 */
#include "engine/assets/Instantiate.h"

#include <fmt/format.h>

#include "engine/Object.h"
#include "engine/assets/Sprite.h"

namespace engine {

namespace {

// A root created inactive, destroyed again unless the build completes.
class BuildGuard {
public:
    explicit BuildGuard(GameObject* root) : root_(root) {}
    ~BuildGuard()
    {
        if (root_) {
            DestroyImmediate(root_);
        }
    }
    void Release() { root_ = nullptr; }

private:
    // Null once released; the destructor then leaves the tree alone.
    GameObject* root_;
};

GameObject* MakeInactiveRoot(const std::string& name)
{
    // Created with no parent and deactivated at once, so nothing can wake before the
    // tree is complete; placed under the parent afterwards.
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    return root;
}

// With a null parent the root stays at the top level and worldPositionStays has no effect.
void PlaceUnder(GameObject& root, Transform* parent, bool worldPositionStays)
{
    if (parent) {
        root.GetTransform()->SetParent(parent, worldPositionStays);
    }
}

// Answers the look-ups field readers make: object paths within the new tree, asset keys within the
// template's own assets. It holds references only, so the template, root and registry must outlive
// it.
class TemplateContext : public FieldContext {
public:
    TemplateContext(const Template& t, GameObject& root, const ComponentRegistry& registry)
        : template_(t), root_(root), registry_(registry)
    {
    }
    GameObject* ObjectAt(std::string_view path) const override
    {
        // Paths start below the root, so the root's name is never part of one and the empty path
        // means the root itself.
        if (path.empty()) {
            return &root_;
        }
        Transform* t = root_.GetTransform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    std::shared_ptr<Asset> AssetAt(const std::string& key, const std::string& sub) const override
    {
        auto asset = template_.ReferencedAsset(key);
        if (!asset || sub.empty()) {
            return asset;
        }
        // Only an atlas can answer a sub name, by the sprite's unsuffixed name. A sub name on
        // another kind of asset, or one that matches no sprite, gives null rather than the asset.
        if (auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset)) {
            for (const auto& s : atlas->Sprites()) {
                if (s->Name() == sub) {
                    return s;
                }
            }
        }
        return nullptr;
    }
    const ComponentRegistry& Registry() const override { return registry_; }

private:
    const Template& template_;
    GameObject& root_;
    const ComponentRegistry& registry_;
};

// Field values held back until the whole tree exists. The fields pointer leads into the template's
// node data, which must stay unchanged until the queue is worked through.
struct PendingFields {
    Component* component;
    const ComponentTypeInfo* type;
    const nlohmann::json* fields;
    std::string where;
};

void ApplyPose(GameObject& go, const TemplateNodeData& node)
{
    Transform* t = go.GetTransform();
    t->SetLocalPosition(node.position);
    t->SetLocalEulerAngles(node.euler);
    t->SetLocalScale(node.scale);
}

// Sets up one object, then recurses into its children, so pending ends up in tree order, parents
// before children. A throw here leaves the clean-up to the guard in Instantiate.
void BuildNode(GameObject& go, const TemplateNodeData& node, const std::string& what, const ComponentRegistry& registry,
               std::vector<PendingFields>& pending, const std::string& path)
{
    const std::string where = fmt::format("{} object \"{}\"", what, path);
    go.SetTag(node.tag);
    go.SetLayer(node.layer);
    if (node.isRect) {
        const ComponentTypeInfo* rect = registry.Find("RectTransform");
        if (!rect) {
            throw AssetError(where + ": a rect object, but no RectTransform type is registered");
        }
        go.AddComponent(rect->Create());
    }
    // After the rect type is added, so the pose goes to the transform the object ends up with.
    ApplyPose(go, node);
    for (const auto& c : node.components) {
        const ComponentTypeInfo* type = registry.Find(c.type);
        if (!type) {
            throw AssetError(fmt::format("{}: unknown component type \"{}\"", where, c.type));
        }
        Component* comp = go.AddComponent(type->Create());
        pending.push_back({comp, type, &c.fields, fmt::format("{} component {}", where, c.type)});
    }
    for (const auto& child : node.children) {
        GameObject* kid = GameObject::Create(child.name, go.GetTransform());
        kid->SetActive(child.active);
        // A child "A" of the root gets the path "A", without a leading slash, and its child "B"
        // gets "A/B".
        BuildNode(*kid, child, what, registry, pending, path.empty() ? child.name : path + "/" + child.name);
    }
}

// Rect values go through the registered type's own field reader, so these keys must match the
// field names it registers.
nlohmann::json RectValues(const TemplateNodeData& node)
{
    return {
        {"anchorMin", {node.anchorMin.x, node.anchorMin.y}},
        {"anchorMax", {node.anchorMax.x, node.anchorMax.y}},
        {"pivot", {node.pivot.x, node.pivot.y}},
        {"sizeDelta", {node.sizeDelta.x, node.sizeDelta.y}},
        {"anchoredPosition", {node.anchoredPosition.x, node.anchoredPosition.y}},
    };
}

}  // namespace

GameObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays,
                        const ComponentRegistry& registry)
{
    const TemplateNodeData& rootNode = original.Root();
    GameObject* root = MakeInactiveRoot(rootNode.name + CloneSuffix);
    BuildGuard guard(root);
    const std::string what = fmt::format("template \"{}\"", original.Name());
    std::vector<PendingFields> pending;
    BuildNode(*root, rootNode, what, registry, pending, "");

    // Every object exists now, so every reference can be resolved.
    TemplateContext ctx(original, *root, registry);
    for (auto& p : pending) {
        ctx.SetWhere(p.where);
        p.type->ReadFields(*p.component, *p.fields, ctx);
    }
    // Rect transforms, by walking the template and the instance together.
    struct Walk {
        const ComponentRegistry& registry;
        FieldContext& ctx;
        void operator()(GameObject& go, const TemplateNodeData& node, const std::string& where)
        {
            if (node.isRect) {
                // Not tested for null: BuildNode has already thrown if a rect node had no
                // registered type.
                const ComponentTypeInfo* rect = registry.Find("RectTransform");
                ctx.SetWhere(where + " rect");
                rect->ReadFields(*go.GetTransform(), RectValues(node), ctx);
                // Rotation and scale are written again after the rect fields; the local position
                // is not, so any effect those fields had on it stands.
                go.GetTransform()->SetLocalEulerAngles(node.euler);
                go.GetTransform()->SetLocalScale(node.scale);
            }
            // Pairs children by index, which holds because BuildNode created them in template
            // order. A field reader that added, removed or reordered children would break the
            // match.
            std::size_t i = 0;
            for (const auto& child : node.children) {
                (*this)(*go.GetTransform()->GetChild(i)->GetGameObject(), child, where + "/" + child.name);
                ++i;
            }
        }
    };
    Walk{registry, ctx}(*root, rootNode, what + " object \"\"");

    PlaceUnder(*root, parent, worldPositionStays);
    // Released before activation: callbacks run by SetActive see a finished tree, and an exception
    // from one no longer makes the guard destroy it.
    guard.Release();
    root->SetActive(rootNode.active);
    return root;
}

namespace {

// Copies structure, flags and local pose at once, but only queues registered fields in pairs. The
// map must know every object and component before any CopyFields call, or a reference to a later
// object would find no copy.
void CloneTree(const GameObject& from, GameObject& to, const ComponentRegistry& registry, CloneMap& map,
               std::vector<std::pair<const Component*, Component*>>& pairs)
{
    map.Add(&from, &to);
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    for (std::size_t i = 0; i < from.ComponentCount(); ++i) {
        const Component* c = from.GetComponentAt(i);
        const Transform* srcTransform = from.GetTransform();
        // typeid of the dereferenced pointer gives the dynamic type, so the look-up uses the most
        // derived class.
        const ComponentTypeInfo* type = registry.FindByType(typeid(*c));
        // The transform is in the component list too, but the copy already has one, so it must not
        // be added like the others.
        if (c == srcTransform) {
            // The transform: a registered subtype (a rect transform) is created anew,
            // a plain one is the copy's own.
            if (type) {
                to.AddComponent(type->Create());
                pairs.emplace_back(c, to.GetTransform());
            } else if (typeid(*c) != typeid(Transform)) {
                throw AssetError(fmt::format("cannot copy \"{}\": its transform type is not registered", from.Name()));
            }
            Transform* t = to.GetTransform();
            t->SetLocalPosition(srcTransform->LocalPosition());
            t->SetLocalRotation(srcTransform->LocalRotation());
            t->SetLocalEulerAngles(srcTransform->LocalEulerAngles());
            t->SetLocalScale(srcTransform->LocalScale());
            // Mapped even when plain and absent from pairs, so references to it can still be
            // translated.
            map.Add(c, t);
            continue;
        }
        if (!type) {
            throw AssetError(fmt::format("cannot copy \"{}\": a component type is not registered", from.Name()));
        }
        Component* copy = to.AddComponent(type->Create());
        copy->SetEnabled(c->Enabled());
        map.Add(c, copy);
        pairs.emplace_back(c, copy);
    }
    // The copy has no parent yet, so even when the target parent lies inside the original, this
    // walk never meets the copy itself.
    for (std::size_t i = 0; i < from.GetTransform()->ChildCount(); ++i) {
        const GameObject& child = *from.GetTransform()->GetChild(i)->GetGameObject();
        GameObject* kid = GameObject::Create(child.Name(), to.GetTransform());
        kid->SetActive(child.ActiveSelf());
        CloneTree(child, *kid, registry, map, pairs);
    }
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays,
                        const ComponentRegistry& registry)
{
    GameObject* root = MakeInactiveRoot(original.Name() + CloneSuffix);
    BuildGuard guard(root);
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    CloneTree(original, *root, registry, map, pairs);
    for (const auto& [from, to] : pairs) {
        // The look-up cannot fail here, as CloneTree queues only components whose type it found.
        registry.FindByType(typeid(*from))->CopyFields(*from, *to, map);
    }
    PlaceUnder(*root, parent, worldPositionStays);
    guard.Release();
    root->SetActive(original.ActiveSelf());
    return root;
}

}  // namespace engine
