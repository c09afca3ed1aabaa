#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class GameApplication;
class GDPlayer;

// Small helpers the task, achievement and shop screens share.
namespace progression {

// The text of a string-table key (a key the table lacks reads as itself).
std::string Text(const std::string& key);
// The bound child's component, or null when the child or component is missing.
template <typename T>
T* Child(engine::GameObject* root, std::string_view path)
{
    if (!root) {
        return nullptr;
    }
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}
engine::GameObject* ChildObject(engine::GameObject* root, std::string_view path);
// The world position of a widget, the point awards fly from.
engine::Vector3 WorldPosition(engine::Component* c);

}  // namespace progression
