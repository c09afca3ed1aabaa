/*
 * Gives a car body its texture and its light and selection switches through material properties.
 * The SetData overloads reduce their source to a texture name for Apply, which clones the
 * renderer's material, sets the texture on the clone and copies the properties back. Later
 * switches write to the same clone and copy again, so they need a SetData call first.
 */
#include "race/CarMaterials.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>

#include "app/AssetsManager.h"
#include "app/GameApplication.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/entities/GDCar.h"
#include "engine/GameObject.h"

void CarMaterials::SetData(GameApplication* g, const std::shared_ptr<::GDCar>& c)
{
    GDCar = c;
    SetData(g, c ? c->Config() : nullptr);
}

void CarMaterials::SetData(GameApplication* g, const std::shared_ptr<Cars>& c)
{
    car = c;
    Apply(g, c ? c->Materials_png : std::string());
}

void CarMaterials::SetData(GameApplication* g, const std::shared_ptr<EditItem>& item)
{
    // The row in car is not set here, so unless one was given earlier, ShowLight and Select do
    // nothing.
    Apply(g, item ? item->Material : std::string());
}

void CarMaterials::Apply(GameApplication* g, const std::string& textureName)
{
    game = g;
    if (!meshRenderer) {
        throw std::runtime_error("car \"" + GetGameObject()->Name() + "\" has no body renderer (CarMaterials.meshRenderer)");
    }
    oldMaterial = meshRenderer->Material();
    if (!oldMaterial) {
        throw std::runtime_error("car \"" + GetGameObject()->Name() + "\" body renderer has no material");
    }
    // A copy by value: changes to it show up once CopyToRenderer has written them to the
    // renderer's material.
    newMaterial = std::make_shared<engine::Material>(*oldMaterial);
    if (!textureName.empty() && g && g->assetsManager) {
        // A texture that is not cached leaves the material as it was.
        if (auto texture = g->assetsManager->GetLoadedAsset<engine::Texture2D>(TexturePath + textureName + ".png")) {
            newMaterial->SetTexture("_MainTex", texture->Name());
        }
    }
    CopyToRenderer();
}

void CarMaterials::CopyToRenderer()
{
    if (!meshRenderer || !newMaterial) {
        return;
    }
    auto target = meshRenderer->Material();
    if (!target) {
        return;
    }
    for (const auto& [name, value] : newMaterial->Properties()) {
        // The stored type picks the setter. Strings are texture names, and whatever is neither
        // float nor string goes to SetVector, so a new property type must fit that call.
        std::visit(
            [&, n = name](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, float>) {
                    target->SetFloat(n, v);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    target->SetTexture(n, v);
                } else {
                    target->SetVector(n, v);
                }
            },
            value);
    }
}

void CarMaterials::SetSwitch(const char* property, bool on)
{
    if (!newMaterial) {
        return;
    }
    newMaterial->SetFloat(property, on ? 1.0f : 0.0f);
    CopyToRenderer();
}

void CarMaterials::ShowLight(bool on)
{
    if (!car) {
        return;
    }
    // Prefabs on this comma-separated list keep their light state, for on and off alike. Entries
    // are compared exactly, so a space after a comma would prevent a match.
    if (const auto& config = ConstValueDataProvider::GetInstance().BaseConfig()) {
        std::stringstream list(config->Car_no_shache_light);
        std::string entry;
        while (std::getline(list, entry, ',')) {
            if (!entry.empty() && entry == car->Prefab) {
                return;
            }
        }
    }
    SetSwitch("_TurnOnTheLight", on);
}

void CarMaterials::Select(bool on)
{
    if (car) {
        SetSwitch("_InSelect", on);
    }
}
