/*
 * Turns templates from the source tree's content into live game objects for race tests.
 * Constructing Content registers the race types, points the asset system at the assets folder and
 * checks that the catalog loaded. Car and Stage then build a prefab key and go through Load, which
 * throws rather than return null.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "race/RegisterRaceTypes.h"

namespace race_test {

inline std::filesystem::path SourceDir()
{
    const char* src = std::getenv("CARSPOT_SOURCE_DIR");
    return src ? std::filesystem::path(src) : std::filesystem::path(CARSPOT_TEST_SOURCE_DIR);
}

// The sample content pack, read straight from the source tree.
class Content {
public:
    Content()
    {
        RegisterRaceTypes();
        assets.SetContentRoot(SourceDir() / "assets");
        auto init = assets.Initialize();
        assets.Update();
        if (!init->Succeeded()) {
            throw std::runtime_error("the content catalog did not load");
        }
    }

    template <typename T>
    std::shared_ptr<T> Load(const std::string& key)
    {
        auto op = assets.LoadAsset(key);
        // Bounded to ten updates, so a load that never finishes cannot hang the test.
        for (int i = 0; i < 10 && !op->IsDone(); ++i) {
            assets.Update();
        }
        // A null result and an asset of another type both come out null here, so both throw.
        auto typed = std::dynamic_pointer_cast<T>(op->Result());
        if (!typed) {
            throw std::runtime_error("content " + key + " did not load");
        }
        return typed;
    }

    engine::GameObject* Car(const std::string& prefab)
    {
        return engine::Instantiate(*Load<engine::Template>("Assets/ResourcesDynamic/Prefab/Cars/" + prefab + ".prefab"));
    }
    engine::GameObject* Stage(const std::string& prefab)
    {
        return engine::Instantiate(*Load<engine::Template>("Assets/ResourcesDynamic/Prefab/Stages/" + prefab + ".prefab"));
    }

    engine::AssetSystem assets;
};

}  // namespace race_test
