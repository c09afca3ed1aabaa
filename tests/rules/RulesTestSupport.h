/*
 * Gives the rule tests their surroundings in parts that work side by side. Tables collects rows
 * and Install loads them into the static providers; RecordingGUIManager and RecordingNetwork
 * register themselves when built and unregister when destroyed. The rules then run against these
 * statics, and a test reads the recorded calls and answers the requests itself. As this state is
 * shared by the whole process, the fixtures call Tables::Reset when a test ends, and no two
 * recorders of a kind should live at once.
 */
#pragma once

// Shared pieces of the rule tests: configuration tables built row by row into the providers,
// a panel manager and a network manager that record what the rules ask of them, and an
// entity registry of the test's own.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/BuffDataProvider.h"
#include "data/config/BuildingDataProvider.h"
#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/CarBoxDataProvider.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ChengJiuDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/ConstValueDataProvider.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/MapEditGroupDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TaskDataProvider.h"
#include "data/entities/GDVecter3.h"
#include "data/entities/IGUIManager.h"
#include "data/entities/RuleSupport.h"
#include "net/IEntity.h"
#include "net/INetworkManager.h"

namespace rules_test {

inline std::shared_ptr<GDVecter3> Vec(float x, float y, float z)
{
    auto v = std::make_shared<GDVecter3>();
    v->X = x;
    v->Y = y;
    v->Z = z;
    return v;
}

// Keys each row by its own Id, so a row needs its Id before this runs and must not be null.
template <typename Row>
IdMap<Row> MapOf(const std::vector<std::shared_ptr<Row>>& rows)
{
    IdMap<Row> map;
    for (const auto& row : rows) {
        map.insert(row->Id, row);
    }
    return map;
}

// The configuration tables a test needs, handed to fresh providers by Install. Rows are
// plain records: a test fills only the columns the rule under test reads.
struct Tables {
    // Not null from the start, so a test can set single constants and Install has an object to
    // hand over even when none were set.
    std::shared_ptr<::BaseConfig> constants = std::make_shared<::BaseConfig>();
    std::vector<std::shared_ptr<Cars>> cars;
    std::vector<std::shared_ptr<Maps>> maps;
    std::vector<std::shared_ptr<Carbox>> carboxes;
    std::vector<std::shared_ptr<MapEdit>> mapEdits;
    std::vector<std::shared_ptr<MapEditGroup>> mapEditGroups;
    std::vector<std::shared_ptr<Building>> buildings;
    std::vector<std::shared_ptr<BuildingLevelUp>> buildingLevels;
    std::vector<std::shared_ptr<Guide>> guides;
    std::vector<std::shared_ptr<Chengjius>> achievements;
    std::vector<std::shared_ptr<Tasks>> tasks;
    std::vector<std::pair<std::string, std::string>> texts;  // key, Chinese text

    // The row is returned as well as kept, so the caller can set further columns before Install.
    // The other row builders below work the same way.
    std::shared_ptr<Cars> Car(int32_t id)
    {
        auto row = std::make_shared<Cars>();
        row->Id = id;
        cars.push_back(row);
        return row;
    }
    std::shared_ptr<Maps> Map(int32_t id)
    {
        auto row = std::make_shared<Maps>();
        row->Id = id;
        maps.push_back(row);
        return row;
    }
    std::shared_ptr<Carbox> CarShopLevel(int32_t id, int32_t condition)
    {
        auto row = std::make_shared<Carbox>();
        row->Id = id;
        row->Condition = condition;
        carboxes.push_back(row);
        return row;
    }
    std::shared_ptr<MapEditGroup> ParkLevel(int32_t id, int32_t level)
    {
        auto row = std::make_shared<MapEditGroup>();
        row->Id = id;
        row->Level = level;
        mapEditGroups.push_back(row);
        return row;
    }
    // KuoJianId is the id of the layout this one expands into; that row need not exist, as
    // FacilitiesRedDot shows with 77.
    std::shared_ptr<MapEdit> Layout(int32_t id, int32_t group, int32_t kuoJianId = 0)
    {
        auto row = std::make_shared<MapEdit>();
        row->Id = id;
        row->MapGroup = group;
        row->KuoJianId = kuoJianId;
        mapEdits.push_back(row);
        return row;
    }
    // The list is ordered: its first id is level 1, its second level 2.
    std::shared_ptr<Building> BuildingKind(int32_t id, int32_t type, std::vector<int32_t> levels)
    {
        auto row = std::make_shared<Building>();
        row->Id = id;
        row->Type = type;
        row->BuildIds = std::move(levels);
        buildings.push_back(row);
        return row;
    }
    std::shared_ptr<BuildingLevelUp> BuildingLevel(int32_t id, int32_t groupId, int32_t costId, int32_t cost)
    {
        auto row = std::make_shared<BuildingLevelUp>();
        row->Id = id;
        row->GroupId = groupId;
        row->LevelupCostId = costId;
        row->LevelupCostNum = cost;
        buildingLevels.push_back(row);
        return row;
    }
    std::shared_ptr<Guide> GuideStep(int32_t id, int32_t funType, std::vector<int32_t> next)
    {
        auto row = std::make_shared<Guide>();
        row->Id = id;
        row->FunType = funType;
        row->NextFunType = std::move(next);
        guides.push_back(row);
        return row;
    }
    void Text(std::string key, std::string text) { texts.emplace_back(std::move(key), std::move(text)); }

    void Install() const
    {
        // Drops the providers of an earlier load first, so none of its rows remain.
        Reset();
        ConstValueDataProvider::GetInstance().InitJson(constants);
        CarDataProvider::GetInstance().InitJson(MapOf(cars));
        MapDataProvider::GetInstance().InitJson(MapOf(maps));
        CarBoxDataProvider::GetInstance().InitJson(MapOf(carboxes));
        MapEditGroupDataProvider::GetInstance().InitJson(MapOf(mapEditGroups));
        MapEditDataProvider::GetInstance().InitJson(MapOf(mapEdits));
        BuildingDataProvider::GetInstance().InitJson(MapOf(buildings));
        BuildingLevelUpDataProvider::GetInstance().InitJson(MapOf(buildingLevels));
        GuideDataProvider::GetInstance().InitJson(MapOf(guides));
        ChengJiuDataProvider::GetInstance().InitJson(MapOf(achievements));
        TaskDataProvider::GetInstance().InitJson(MapOf(tasks));
        // Texts are keyed by a string and go in as StringConfigItem rows with the Chinese column
        // filled, so MapOf, which builds an IdMap, does not fit them.
        ConfigMap<std::string, std::shared_ptr<StringConfigItem>> items;
        for (const auto& [key, text] : texts) {
            auto row = std::make_shared<StringConfigItem>();
            row->Id = key;
            row->Chinese = text;
            items.insert(key, row);
        }
        StringConfDataProvider::GetInstance().InitJson(items, {});
    }

    // Forgets every provider the rules read, as before the configuration is loaded.
    static void Reset()
    {
        ConstValueDataProvider::m_Manager.reset();
        CarDataProvider::m_Manager.reset();
        MapDataProvider::m_Manager.reset();
        CarBoxDataProvider::m_Manager.reset();
        MapEditGroupDataProvider::m_Manager.reset();
        MapEditDataProvider::m_Manager.reset();
        BuildingDataProvider::m_Manager.reset();
        BuildingLevelUpDataProvider::m_Manager.reset();
        GuideDataProvider::m_Manager.reset();
        ChengJiuDataProvider::m_Manager.reset();
        TaskDataProvider::m_Manager.reset();
        StringConfDataProvider::m_Manager.reset();
        // Install loads no buff rows; the instance is dropped here so that one made while a rule
        // ran does not stay behind.
        BuffDataProvider::m_Manager.reset();
    }
};

// Records every call the rules make of the panel manager; installed while it lives.
class RecordingGUIManager : public IGUIManager {
public:
    // Holds the arguments of one PushConfirmPanel call in their order, since the record is built
    // from them by position; a new field must go in at the matching place.
    struct Confirm {
        std::string cont;
        std::function<void()> f;
        std::string confirm;
        std::string cancel;
        std::function<void()> cancelCallback;
        bool hideClose = false;
        bool isss = false;
    };

    // The current manager is a plain pointer to this object, so the destructor has to clear it; it
    // sets null and does not bring back an earlier one.
    RecordingGUIManager() { IGUIManager::SetCurrent(this); }
    ~RecordingGUIManager() override { IGUIManager::SetCurrent(nullptr); }

    void PushConfirmPanel(const std::string& cont, std::function<void()> f, const std::string& confirm,
                          const std::string& cancel, std::function<void()> cancelCallback, bool hideClose,
                          bool isss) override
    {
        confirms.push_back({cont, std::move(f), confirm, cancel, std::move(cancelCallback), hideClose, isss});
    }
    void ShowTips(const std::string& str, bool IsNeedGet) override { tips.emplace_back(str, IsNeedGet); }
    void ShowUIShop(int moneyId) override { shops.push_back(moneyId); }
    void CommonNetworkErrorHandler(std::exception_ptr ex) override { errors.push_back(ex); }

    std::vector<Confirm> confirms;
    std::vector<std::pair<std::string, bool>> tips;
    std::vector<int> shops;
    std::vector<std::exception_ptr> errors;
};

// A network manager that keeps each request for the test to answer, and a registry of the
// test's entities that the rules resolve addresses through.
class RecordingNetwork : public Orvan::INetworkManager {
public:
    // One request, with its body already turned into bytes. The test plays the server by calling
    // resolve or reject; until then the request is unanswered.
    struct Sent {
        std::string route;
        std::vector<uint8_t> body;
        std::function<void()> resolve;
        std::function<void(std::exception_ptr)> reject;
    };

    RecordingNetwork()
    {
        // The lambda holds this, so the lookup has to be cleared in the destructor. An address
        // that is not registered gives null, not an exception.
        RuleSupport::SetEntityLookup([this](const std::string& address) -> std::shared_ptr<Orvan::IEntity> {
            auto it = entities.find(address);
            return it == entities.end() ? nullptr : it->second;
        });
    }
    ~RecordingNetwork() override { RuleSupport::SetEntityLookup(nullptr); }

    void SendRequest(const std::string& route, const Orvan::IRequestMessage& payload,
                     std::shared_ptr<Orvan::IResponseMessage>, std::function<void()> onResolved,
                     std::function<void(std::exception_ptr)> onRejected) override
    {
        // Marshalled at once, so a later change to the payload does not reach the record. The
        // response object is ignored: resolve runs without any response data.
        sent.push_back({route, payload.Marshal(), std::move(onResolved), std::move(onRejected)});
    }
    // Reports are dropped, so a test cannot see them.
    void Report(const std::string&, const Orvan::IReportMessage&) override {}
    std::string GetAddress(const Orvan::IEntity& entity) const override
    {
        // Searches by identity of the object, as the map is keyed by address. An entity has to be
        // registered before its address is asked for, or the call throws.
        for (const auto& [address, registered] : entities) {
            if (registered.get() == &entity) {
                return address;
            }
        }
        throw std::logic_error("entity not registered");
    }

    // The map shares ownership, so a registered entity lives at least as long as its entry.
    std::map<std::string, std::shared_ptr<Orvan::IEntity>> entities;
    std::vector<Sent> sent;
};

}  // namespace rules_test
