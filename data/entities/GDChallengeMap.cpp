/*
 * Resolves a recorded park's layout id and its per-kind slot tables into configuration rows; each
 * call looks the row up again and nothing is cached here.
 */
#include "data/entities/GDChallengeMap.h"

#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapEditDataProvider.h"

std::shared_ptr<MapEdit> GDChallengeMap::data() const { return MapEditDataProvider::GetInstance().GetDataById(MapEditId); }

std::shared_ptr<BuildingLevelUp> GDChallengeMap::GetBuildInfo(CommonEnum::BuildingType buildingType, int32_t caoId) const
{
    const std::shared_ptr<Orvan::OrderedMap<int32_t, int32_t>>* slots = nullptr;
    switch (buildingType) {
    case CommonEnum::BuildingType::Money:
        slots = &MoneyBuildings;
        break;
    case CommonEnum::BuildingType::Tehu:
        slots = &SpecialBuildings;
        break;
    case CommonEnum::BuildingType::Commom:
        slots = &CommonBuildings;
        break;
    default:
        return nullptr;
    }
    // An absent table and a slot that is not in it end the same way, as none. If MoneyBuildings
    // maps slot 3 to 205, level row 205 is returned.
    const int32_t* rowId = *slots ? (*slots)->Find(caoId) : nullptr;
    if (rowId == nullptr) {
        return nullptr;
    }
    return BuildingLevelUpDataProvider::GetInstance().GetData(*rowId);
}
