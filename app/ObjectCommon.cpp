/*
 * Wraps scene-graph access so that callers need not test for null or dead objects first: look-ups
 * then give null and SetObjectActive does nothing.
 */
#include "app/ObjectCommon.h"

engine::GameObject* ObjectCommon::GetChild(engine::GameObject* go, std::string_view childname)
{
    if (!go || !go->IsAlive() || childname.empty()) {
        return nullptr;
    }
    engine::Transform* found = go->GetTransform()->Find(childname);
    return found ? found->GetGameObject() : nullptr;
}

engine::GameObject* ObjectCommon::GetParent(engine::GameObject* go)
{
    if (!go || !go->IsAlive()) {
        return nullptr;
    }
    engine::Transform* parent = go->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

void ObjectCommon::SetObjectActive(engine::GameObject* go, bool active)
{
    if (go && go->IsAlive()) {
        go->SetActive(active);
    }
}

engine::GameObject* ObjectCommon::AddChild(engine::GameObject* parent, bool)
{
    // A parent that is no longer alive counts as none, so the new object goes to the top level and
    // keeps its own layer.
    bool hasParent = parent && parent->IsAlive();
    engine::GameObject* go = engine::GameObject::Create("GameObject", hasParent ? parent->GetTransform() : nullptr);
    engine::Transform* t = go->GetTransform();
    t->SetLocalPosition(engine::Vector3(0.0f));
    // The quaternion takes w first, so this is the identity rotation.
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    if (hasParent) {
        go->SetLayer(parent->Layer());
    }
    return go;
}

// The namespace has to go first, or the "UI" behind it would not be at the front:
// "engine::UIButton" becomes "UIButton", then "Button".
std::string ObjectCommon::TrimTypeName(std::string name)
{
    constexpr std::string_view engineNs = "engine::";
    if (name.starts_with(engineNs)) {
        name.erase(0, engineNs.size());
    }
    if (name.starts_with("UI")) {
        name.erase(0, 2);
    }
    return name;
}
