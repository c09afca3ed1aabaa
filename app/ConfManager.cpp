/*
 * Fills the static lookup data at start-up: StartAtlas maps sprite names to sprites for
 * AtlasManager, and LoadConf passes each configuration table to its singleton provider. Both
 * report their end through LoadingManager. StartAtlas only looks the atlas up among the loaded
 * assets, so the atlas has to be loaded before it runs.
 */
#include "app/ConfManager.h"

#include <string>

#include "app/AssetsManager.h"
#include "app/AtlasManager.h"
#include "app/LoadingManager.h"
#include "app/StringDefine.h"
#include "data/config/BuffDataProvider.h"
#include "data/config/BuildingDataProvider.h"
#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/CarBoxDataProvider.h"
#include "data/config/CarDataProvider.h"
#include "data/config/CarShopDataProvider.h"
#include "data/config/ChengJiuDataProvider.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/ItemDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/MapEditGroupDataProvider.h"
#include "data/config/NewGuideDataProvider.h"
#include "data/config/ShopDataProvider.h"
#include "data/config/StaticConfig.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TaskDataProvider.h"
#include "engine/Log.h"

namespace {

// Every copy of a sprite carries this suffix after its atlas name.
constexpr std::size_t kCloneSuffixLength = 7;

}  // namespace

// Neither argument is owned; the asset cache is held by reference and must outlive this object.
ConfManager::ConfManager(GameApplication* gme, AssetsManager& assets) : game(gme), assets_(assets) {}

void ConfManager::StartAtlas()
{
    // Built locally and moved in at the end, so a second run replaces the old dictionary instead
    // of adding to it.
    std::map<std::string, std::shared_ptr<engine::Sprite>> dic;
    const auto atlas = assets_.GetLoadedAsset<engine::SpriteAtlas>(StringDefine::Path_Atals);
    if (!atlas) {
        engine::LogErrorF("[ConfManager] The sprite atlas {0} is not loaded; no sprite can be shown.",
                          StringDefine::Path_Atals);
    } else {
        for (const auto& sprite : atlas->GetSprites()) {
            const std::string& name = sprite->Name();
            // Without this check the unsigned subtraction below would wrap around for a short
            // name, and substr would keep the whole name as the key.
            if (name.size() < kCloneSuffixLength) {
                continue;
            }
            // The suffix is cut by length alone and its text is not compared: a name of 12
            // characters keeps its first 5.
            const std::string key = name.substr(0, name.size() - kCloneSuffixLength);
            // emplace leaves an existing entry untouched and returns false in second.
            if (!dic.emplace(key, sprite).second) {
                engine::LogWarningF("[ConfManager] Sprite {0} is in the atlas twice; the first one is used.", key);
            }
        }
    }
    AtlasManager::GetInstance()._atlasDic = std::move(dic);
    // Sent even when the atlas was missing, so a listener waiting for this step still hears that
    // it ended.
    LoadingManager::GetInstance().SendEvent(LoadingManager::Atlas_4, std::string(StringDefine::End));
}

void ConfManager::LoadConf(const StaticConfig* conf)
{
    // Returns before the event, so with no configuration the Json_5 kind is not sent.
    if (!conf) {
        return;
    }
    MapDataProvider::GetInstance().InitJson(conf->MapsMap);
    CarDataProvider::GetInstance().InitJson(conf->CarsMap);
    CarShopDataProvider::GetInstance().InitJson(conf->CarShopMap);
    CarBoxDataProvider::GetInstance().InitJson(conf->CarboxMap);
    ConstValueDataProvider::GetInstance().InitJson(conf->BaseConfig);
    // The one provider here that is filled from two tables.
    StringConfDataProvider::GetInstance().InitJson(conf->StringConfigItemMap, conf->StringConfigMap);
    TaskDataProvider::GetInstance().InitJson(conf->TasksMap);
    ShopDataProvider::GetInstance().InitJson(conf->ShopMap);
    ChengJiuDataProvider::GetInstance().InitJson(conf->ChengjiusMap);
    GuideDataProvider::GetInstance().InitJson(conf->GuideMap);
    NewGuideDataProvider::GetInstance().InitJson(conf->NewGuideMap);
    BuildingDataProvider::GetInstance().InitJson(conf->BuildingMap);
    MapEditGroupDataProvider::GetInstance().InitJson(conf->MapEditGroupMap);
    MapEditDataProvider::GetInstance().InitJson(conf->MapEditMap);
    BuildingLevelUpDataProvider::GetInstance().InitJson(conf->BuildingLevelUpMap);
    BuffDataProvider::GetInstance().InitJson(conf->BuffMap);
    ItemDataProvider::GetInstance().InitJson(conf->ItemMap);
    // Sent after the last table, so a listener can already read every provider filled above.
    LoadingManager::GetInstance().SendEvent(LoadingManager::Json_5, std::string(StringDefine::End));
}
