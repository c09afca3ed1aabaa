#pragma once

// What the car and progression content tests share: a panel template instantiated straight
// from assets/Panels, the check of a controller's bound paths against it, and a child by path.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "cars/BoundPath.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "tests/support/SourceTree.h"

namespace cars_test {

inline engine::GameObject* Instance(const std::string& name)
{
    std::ifstream in(ContentPack() / "Panels" / (name + ".json"));
    if (!in) {
        ADD_FAILURE() << "no template " << name;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto t = engine::Template::Read(name, text.str(), name);
    return engine::Instantiate(*t);
}

template <std::size_t N>
void ExpectPaths(engine::GameObject* root, const std::array<BoundPath, N>& paths, const std::string& where)
{
    ASSERT_NE(root, nullptr) << where;
    for (const auto& p : paths) {
        engine::Transform* t = root->GetTransform()->Find(p.path);
        ASSERT_NE(t, nullptr) << where << ": " << p.path;
        EXPECT_TRUE(p.has(*t->GetGameObject())) << where << ": " << p.path << " lacks its component";
    }
}

// The object at path under root; null when root is or the path is not there.
inline engine::GameObject* At(engine::GameObject* root, std::string_view path)
{
    engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}

}  // namespace cars_test
