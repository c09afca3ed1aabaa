#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/assets/AssetKinds.h"
#include "engine/render/MeshRenderer.h"

class GameApplication;
class GDCar;
struct Cars;
struct EditItem;

// The car's look: a working copy of its body material carrying the texture of its row and
// the brake-light and selection switches.
class CarMaterials : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;  // template: the body renderer
    std::shared_ptr<engine::Material> oldMaterial;
    std::shared_ptr<engine::Material> newMaterial;
    std::shared_ptr<Cars> car;
    std::shared_ptr<::GDCar> GDCar;
    GameApplication* game = nullptr;

    void SetData(GameApplication* game, const std::shared_ptr<::GDCar>& car);
    void SetData(GameApplication* game, const std::shared_ptr<Cars>& car);
    // A parked car of a custom stage: the item's material name picks the texture.
    void SetData(GameApplication* game, const std::shared_ptr<EditItem>& item);
    void ShowLight(bool on);
    void Select(bool on);

    static constexpr const char* TexturePath = "Assets/ResourcesDynamic/Texture/";

private:
    void Apply(GameApplication* game, const std::string& textureName);
    void SetSwitch(const char* property, bool on);
    void CopyToRenderer();
};
