#pragma once

// Creating scene objects from templates and copies of live objects.
//
//     auto t = assets.GetLoadedAsset<engine::Template>("Assets/ResourcesDynamic/Panels/UIConfirm.prefab");
//     engine::GameObject* panel = engine::Instantiate(*t, container);   // "UIConfirm(Clone)"
//     engine::GameObject* row = engine::Instantiate(*itemTemplate, grid);  // a copy of a live object
//
// The whole tree is built first, inactive: objects, components, then every field (with
// references resolved to the new objects). Only then is the root activated, so Awake and
// OnEnable run on the active objects, with every field already set, before the call
// returns. A fault in the template (an unknown component type or field, a value of the
// wrong shape, a reference to nothing) destroys what was built and throws AssetError; no
// component callback has run by then.
//
// The new root is named after the original with "(Clone)" appended, as engine copies are.
// Components of a copied live object must have registered types (only registered fields
// are copied); a "rect" object of a template gets the type registered as "RectTransform".

#include "engine/GameObject.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"

namespace engine {

GameObject* Instantiate(const Template& original, Transform* parent = nullptr, bool worldPositionStays = false,
                        const ComponentRegistry& registry = ComponentRegistry::Instance());
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false,
                        const ComponentRegistry& registry = ComponentRegistry::Instance());

}  // namespace engine
