/*
 * Copies the player's park into plain values that the editor can change. The constructor takes the
 * map id and resolves each parked car to its entity for the template id, and poses become glm
 * vectors held by value, so OnChangedCar alters the copy and leaves the player's stored poses
 * alone.
 */
#include "park/NewBianJiMapData.h"

#include "data/config/ConfigRows.h"
#include "data/config/MapEditDataProvider.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDPlayer.h"
#include "data/entities/RuleSupport.h"
#include "engine/Log.h"

namespace {

glm::vec3 ToVector(const std::shared_ptr<GDVecter3>& v) { return v ? glm::vec3(v->X, v->Y, v->Z) : glm::vec3(0.0f); }

}  // namespace

CarPosRotData::CarPosRotData(std::string carGuid, int32_t carId, const std::shared_ptr<GDVecter3>& position,
                             const std::shared_ptr<GDVecter3>& rotation)
    : carGuid(std::move(carGuid)), carId(carId), pos(ToVector(position)), rot(ToVector(rotation))
{
}

NewBianJiMapData::NewBianJiMapData(GameApplication* game, const GDPlayer& player) : game(game)
{
    const auto& park = player.ParkingMap;
    if (!park) {
        return;
    }
    // Set before the cars are looked at, so a park without a car list still gives a copy with its
    // layout.
    mapId = park->MapTemplateId;
    if (!park->Cars) {
        return;
    }
    for (const auto& [id, parked] : *park->Cars) {
        // Two steps: the player's Cars gives the entity's address for the id, and FindEntity turns
        // that address into the car. Failure of either leaves the car out.
        const std::string* address = player.Cars ? player.Cars->Find(id) : nullptr;
        const auto car = address ? RuleSupport::FindEntity<GDCar>(*address) : nullptr;
        if (!car) {
            engine::LogWarningF("park car {} is not among the player's cars; left out of the editor", id);
            continue;
        }
        carPosList.push_back(std::make_shared<CarPosRotData>(id, car->TemplateId, parked ? parked->Position : nullptr,
                                                             parked ? parked->Rotation : nullptr));
    }
}

std::shared_ptr<MapEdit> NewBianJiMapData::Data() const { return MapEditDataProvider::GetInstance().GetDataById(mapId); }

std::shared_ptr<CarPosRotData> NewBianJiMapData::GetCarPosRotData(const std::string& carId) const
{
    for (const auto& entry : carPosList) {
        if (entry && entry->carGuid == carId) {
            return entry;
        }
    }
    return nullptr;
}

void NewBianJiMapData::OnChangedCar(const std::string& carId, const glm::vec3& position, const glm::vec3& rotation)
{
    // The entry is shared with carPosList, so writing through it changes the list itself.
    if (auto entry = GetCarPosRotData(carId)) {
        entry->pos = position;
        entry->rot = rotation;
    }
}
