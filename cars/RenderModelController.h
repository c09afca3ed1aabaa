#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

class GameApplication;
class RenderModelItem;
struct Cars;
struct Carbox;
namespace engine {
class RenderTexture;
}

// The live 3D pictures of cars and car boxes: one small off-screen stage per car or box,
// made on its first request from the stage template and reused after, 30 units apart on
// the x axis. It sits on the scene object "RenderModel", which screens find by name.
class RenderModelController : public engine::Component {
public:
    static constexpr const char* ObjectName = "RenderModel";
    static constexpr float StageSpacing = 30.0f;
    static constexpr int CachedBoxSize = 400;
    static constexpr const char* PrefabKey = "Assets/ResourcesDynamic/Prefab/SceneObjs/RenderModel.prefab";

    engine::Ref<engine::GameObject> item;    // the stage template (with a RenderModelItem)
    engine::Ref<engine::GameObject> parent;  // where stages are made
    // Stages by row id; cars and boxes apart, since the two tables' ids may meet.
    std::map<int32_t, engine::Ref<engine::GameObject>> items;
    std::map<int32_t, engine::Ref<engine::GameObject>> boxItems;

    // The controller on the scene's "RenderModel" object; when the scene has none, one made
    // from the cached "RenderModel" template at the scene's root. None without either.
    static RenderModelController* Find(GameApplication* game);

    void Awake() override;
    std::shared_ptr<engine::RenderTexture> LoadTex(GameApplication* game, int width, int height,
                                                   const std::shared_ptr<Cars>& car);
    std::shared_ptr<engine::RenderTexture> LoadTex(GameApplication* game, int width, int height,
                                                   const std::shared_ptr<Carbox>& box);

    size_t StageCount() const { return items.size() + boxItems.size(); }

private:
    RenderModelItem* NewStage(int32_t id, std::map<int32_t, engine::Ref<engine::GameObject>>& map);
};
