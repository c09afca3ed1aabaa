/*
 * Answers questions about the player's park by joining the mirrored record with configuration
 * rows. Level, car count and costs go through Group, which follows the layout id to its level row
 * and throws when either is missing. The building queries scan Buildings and treat absent data as
 * no match. The edit checks compare current poses with ValidatedCars, and the new-car pose comes
 * from the park view on show.
 */
#include "data/entities/GDParkingMap.h"

#include "data/config/BuildingDataProvider.h"
#include "data/config/BuildingLevelUpDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/TransData.h"
#include "data/entities/GDCar.h"
#include "data/entities/IMeParkingMapScene.h"
#include "data/entities/RuleSupport.h"

namespace {

constexpr int32_t GoldId = 10001;

// Exact comparison on purpose: the validated layout is what the server stored, bit for bit.
bool SamePose(const GDVecter3& a, const glm::vec3& b) { return a.X == b.x && a.Y == b.y && a.Z == b.z; }

// Two absent vectors count as the same pose, while one absent and one present count as different,
// so IsEdited can compare incomplete records without dereferencing null.
bool SamePose(const std::shared_ptr<GDVecter3>& a, const std::shared_ptr<GDVecter3>& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return a->X == b->X && a->Y == b->Y && a->Z == b->Z;
}

}  // namespace

std::shared_ptr<MapEdit> GDParkingMap::Data() const { return MapEditDataProvider::GetInstance().GetDataById(MapTemplateId); }

// Both steps require their row, so callers dereference the result without a check. The rule name
// ends up in the error and tells which query failed.
std::shared_ptr<MapEditGroup> GDParkingMap::Group(std::string_view rule) const
{
    const auto park = RuleSupport::RequireRow(Data(), rule, "MapEdit", MapTemplateId);
    return RuleSupport::RequireRow(park->GroupData(), rule, "MapEditGroup", park->MapGroup);
}

int32_t GDParkingMap::Level() const { return Group("GDParkingMap.Level")->Level; }

int32_t GDParkingMap::HaveCarCount() const { return Group("GDParkingMap.HaveCarCount")->CarNum; }

MoneyNumData GDParkingMap::costSearchPlayer() const
{
    return MoneyNumData(GoldId, Group("GDParkingMap.costSearchPlayer")->SearchCost);
}

MoneyNumData GDParkingMap::costUpLevel() const
{
    const auto group = Group("GDParkingMap.costUpLevel");
    return MoneyNumData(group->UpgradeCostId, group->UpgradeCostCount);
}

std::shared_ptr<GDBuilding> GDParkingMap::GetBuildInfo(CommonEnum::BuildingType buildingType, int32_t caoId) const
{
    if (!Buildings) {
        return nullptr;
    }
    for (const auto& [id, building] : *Buildings) {
        if (!building || building->Slot != caoId) {
            continue;
        }
        // The slot number alone does not decide: the building's configuration row must also have
        // the requested Type, and a building without a row is skipped.
        const auto kind = building->buildingData();
        if (kind && kind->Type == static_cast<int32_t>(buildingType)) {
            return building;
        }
    }
    return nullptr;
}

std::shared_ptr<TransData> GDParkingMap::GetAddNewCarPosAndRot(GameApplication* game) const
{
    if (IMeParkingMapScene* scene = IMeParkingMapScene::Find()) {
        if (auto pose = scene->GetAddNewCarPosAndRot()) {
            return pose;
        }
    }
    return std::make_shared<TransData>();
}

// While no unlock list is present, every kind counts as closed.
bool GDParkingMap::IsBuildingOpen(int32_t type) const { return UnlockedBuildings && UnlockedBuildings->Contains(type); }

bool GDParkingMap::IsBuildingTypeUsed(int32_t type) const
{
    if (!Buildings) {
        return false;
    }
    for (const auto& [id, building] : *Buildings) {
        if (!building) {
            continue;
        }
        const auto kind = building->buildingData();
        // Here the kind's own Id is compared, not its Type as in GetBuildInfo, so two kinds that
        // share a Type are told apart.
        if (kind && kind->Id == type) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<BuildingLevelUp> GDParkingMap::GetNewBuildingId(CommonEnum::BuildingType buildingType, int32_t type) const
{
    int32_t level = 1;
    // Kinds listed in opens start at a level of their own (common slots always at 1); the
    // list is empty, so every new building starts at level 1.
    const auto open = opens();
    if (const int32_t* openLevel = open.find(type)) {
        level = buildingType == CommonEnum::BuildingType::Commom ? 1 : *openLevel;
    }
    const auto kind = BuildingDataProvider::GetInstance().GetData(type);
    // Levels count from 1 and BuildIds from 0, so level 1 reads BuildIds[0]. The test below 1
    // comes before the cast, which would turn a negative level into a huge size. An empty BuildIds
    // gives none, since 1 > 0.
    if (!kind || level < 1 || static_cast<size_t>(level) > kind->BuildIds.size()) {
        return nullptr;
    }
    return BuildingLevelUpDataProvider::GetInstance().GetData(kind->BuildIds[static_cast<size_t>(level - 1)]);
}

bool GDParkingMap::IsEdited() const
{
    if (!ValidatedCars) {
        return false;
    }
    // The walk starts from the validated cars, so a parked car without a validated entry does not
    // by itself make this true.
    for (const auto& [id, validated] : *ValidatedCars) {
        if (!validated) {
            continue;
        }
        const auto* current = Cars ? Cars->Find(validated->CarId) : nullptr;
        // A validated car that is no longer parked has left the validated layout.
        if (current == nullptr || !*current) {
            return true;
        }
        if (!SamePose((*current)->Position, validated->Position) ||
            !SamePose((*current)->Rotation, validated->Rotation)) {
            return true;
        }
    }
    return false;
}

// Takes the pose as arguments instead of reading it from the car, so a pose that is not in the
// park record can be tested too.
bool GDParkingMap::CarPosRotIsChanged(const GDCar& car, const glm::vec3& psition, const glm::vec3& rotation) const
{
    const auto* validated = ValidatedCars ? ValidatedCars->Find(car.Id) : nullptr;
    if (validated == nullptr || !*validated || !(*validated)->Position || !(*validated)->Rotation) {
        return true;
    }
    return !(SamePose(*(*validated)->Position, psition) && SamePose(*(*validated)->Rotation, rotation));
}
