/*
 * Turns cached templates into park objects with a known pose and tag. Place takes the template
 * from Cached, instantiates it and hands the result to ResetUnder, so a template that is not
 * loaded gives a logged error and a null object instead of a half-built one.
 */
#include "park/ParkSceneTools.h"

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"

namespace ParkSceneTools {

std::shared_ptr<engine::Template> Cached(GameApplication* game, const std::string& key)
{
    auto t = game && game->assetsManager ? game->assetsManager->GetLoadedAsset<engine::Template>(key) : nullptr;
    if (!t) {
        engine::LogErrorF("park asset {} is not loaded", key);
    }
    return t;
}

engine::GameObject* Place(GameApplication* game, const std::string& key, engine::Transform* parent)
{
    auto t = Cached(game, key);
    if (!t) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*t, parent, false);
    ResetUnder(go, parent);
    return go;
}

void SetTag(engine::GameObject* go, const std::string& tag)
{
    if (!go) {
        return;
    }
    go->SetTag(tag);
    engine::Transform* t = go->GetTransform();
    // The recursion goes depth first, and the tag is set on an object before its children.
    for (std::size_t i = 0; i < t->ChildCount(); ++i) {
        SetTag(t->GetChild(i)->GetGameObject(), tag);
    }
}

void ResetUnder(engine::GameObject* go, engine::Transform* parent)
{
    if (!go) {
        return;
    }
    engine::Transform* t = go->GetTransform();
    // An object already under this parent skips the reparenting, but its pose is still reset
    // below.
    if (t->Parent() != parent) {
        t->SetParent(parent, false);
    }
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalEulerAngles(engine::Vector3(0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace ParkSceneTools
