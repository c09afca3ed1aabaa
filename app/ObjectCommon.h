#pragma once

#include <string>
#include <string_view>

#include "app/SingletonMono.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// Scene-graph look-ups by path; every one answers none for a missing object or path.
class ObjectCommon {
public:
    // The descendant at the slash-separated path.
    static engine::GameObject* GetChild(engine::GameObject* go, std::string_view childname);

    template <typename T>
    static T* GetChildComponent(engine::GameObject* go, std::string_view childname)
    {
        engine::GameObject* child = GetChild(go, childname);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // As GetChildComponent, adding a T when the child has none.
    template <typename T>
    static T* AddChildComponent(engine::GameObject* go, std::string_view childname)
    {
        engine::GameObject* child = GetChild(go, childname);
        if (!child) {
            return nullptr;
        }
        T* found = child->GetComponent<T>();
        return found ? found : child->AddComponent<T>();
    }

    static engine::GameObject* GetParent(engine::GameObject* go);
    static void SetObjectActive(engine::GameObject* go, bool active);

    // A new empty object under parent (at the top without one) with an identity local pose
    // and the parent's layer. `undo` is not used.
    static engine::GameObject* AddChild(engine::GameObject* parent, bool undo = false);

    // Such a child named after T, with a T added.
    template <typename T>
    static T* AddChild(engine::GameObject* parent)
    {
        engine::GameObject* go = AddChild(parent);
        go->SetName(GetTypeName<T>());
        return go->AddComponent<T>();
    }

    // T's name without a leading "UI" and without the engine's namespace.
    template <typename T>
    static std::string GetTypeName()
    {
        return TrimTypeName(Mirvex::detail::TypeName(typeid(T)));
    }
    static std::string TrimTypeName(std::string name);
};
