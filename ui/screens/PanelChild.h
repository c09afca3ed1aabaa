#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"

// A component of a named child below a panel's root; none when the child or component is
// missing (a template that lacks it leaves that part of the screen out).
template <typename T>
T* PanelChild(const engine::GameObject* root, std::string_view path)
{
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

inline engine::GameObject* PanelChildObject(const engine::GameObject* root, std::string_view path)
{
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}
