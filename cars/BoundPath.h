#pragma once

#include <string_view>

#include "engine/GameObject.h"

// One child a controller binds: its path below the bound object and a check that the
// child carries the component the controller takes from it. Each controller lists its
// paths in one table, which binds the view and lets the content test prove every template
// holds them.
struct BoundPath {
    std::string_view path;
    bool (*has)(const engine::GameObject&);
};

template <typename T>
bool HasComponent(const engine::GameObject& go)
{
    return go.GetComponent<T>() != nullptr;
}

inline bool AnyObject(const engine::GameObject&) { return true; }
