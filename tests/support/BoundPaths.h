#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/screens/PanelPath.h"

// Every child a controller binds is below root (an empty path: root itself) and carries a
// component of the registered type it needs; each fault is reported with what and the path.
// A fatal failure when root or a child is missing, so a caller can stop on it with
// ASSERT_NO_FATAL_FAILURE.
inline void ExpectBoundPaths(engine::GameObject* root, std::span<const PanelPath> paths, std::string_view what = {})
{
    ASSERT_TRUE(root) << what << ": no root";
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const PanelPath& p : paths) {
        SCOPED_TRACE(std::string(what) + (what.empty() ? "" : "/") + std::string(p.path));
        engine::Transform* t = p.path.empty() ? root->GetTransform() : root->GetTransform()->Find(p.path);
        ASSERT_TRUE(t) << "missing";
        if (p.component.empty()) {
            continue;
        }
        const auto* type = registry.Find(p.component);
        ASSERT_TRUE(type) << "unregistered component " << p.component;
        bool found = false;
        for (engine::Component* c : t->GetGameObject()->GetComponents<engine::Component>()) {
            found = found || type->Matches(*c);
        }
        EXPECT_TRUE(found) << "no " << p.component;
    }
}
