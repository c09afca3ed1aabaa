/*
 * Builds the start scene in the current world and hands back its launcher, finishing the asset
 * load on the spot instead of over frames. Component types and screens are registered first, so
 * they are known when the template is turned into objects. A failed load, a failed build or a
 * scene without a usable launcher gives null, with the reason in the caller's string.
 */
#include "main/GameComposition.h"

#include <memory>

#include "app/GameLauncher.h"
#include "cars/RegisterCarsTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "park/RegisterParkTypes.h"
#include "race/RegisterRaceTypes.h"
#include "ui/framework/GameUiLayer.h"
#include "ui/framework/PanelComponentTypes.h"
#include "ui/screens/RegisterScreenTypes.h"

namespace GameComposition {

void Register()
{
    GameUiLayer::Install();
    RegisterPanelComponentTypes();
    RegisterRaceTypes();
    RegisterCarsTypes();
    RegisterParkTypes();
    RegisterSystemScreens();
    RegisterRaceScreens();
    RegisterCarsScreens();
    RegisterParkScreens();
}

GameLauncher* LoadStartScene(std::string& error)
{
    Register();
    auto& assets = engine::AssetSystem::Instance();
    auto load = assets.LoadAsset(kStartScene, engine::AssetKind::Template);
    // The load is driven here by hand, for at most 1000 updates. The limit counts turns, not time,
    // so a load that never completes cannot hang start-up.
    for (int i = 0; i < 1000 && !load->IsDone(); ++i) {
        assets.Update();
    }
    // The exception is read only from a finished load; one that ran out of turns gives the message
    // without a cause.
    if (!load->IsDone() || !load->Succeeded()) {
        error = "the start scene \"" + std::string(kStartScene) + "\" did not load" +
                (load->IsDone() ? ": " + engine::ExceptionMessage(load->Exception()) : std::string());
        return nullptr;
    }
    auto scene = std::dynamic_pointer_cast<engine::Template>(load->Result());
    engine::GameObject* root = nullptr;
    try {
        root = engine::Instantiate(*scene);
    } catch (const std::exception& e) {
        error = std::string("the start scene could not be built: ") + e.what();
        return nullptr;
    }
    engine::Transform* launcher = root ? root->GetTransform()->Find("Launcher") : nullptr;
    auto* component = launcher ? launcher->GetGameObject()->GetComponent<GameLauncher>() : nullptr;
    // A launcher whose game is unset counts as missing, because callers use that pointer
    // unchecked.
    if (!component || !component->game) {
        error = "the start scene has no launcher";
        return nullptr;
    }
    return component;
}

}  // namespace GameComposition
