/*
 * Connects a building kind with its level rows in both directions. The kind lists level-row ids in
 * level order, and each level row points back through GroupId. Names, descriptions and the
 * building type live on the kind, so the level row fetches it through GroupData and Require
 * reports a missing one by throwing.
 */
#include "data/config/BuildingDataProvider.h"
#include "data/config/ConfigRows.h"
#include "data/config/rows/RowSupport.h"

std::string Building::GetName() const
{
    return RowSupport::Text(Name);
}

std::string Building::GetDesc() const
{
    return RowSupport::Text(Desc);
}

const std::vector<int32_t>& Building::GetIds() const
{
    return BuildIds;
}

int32_t Building::GetIdByLv(int32_t level) const
{
    // Levels count from 1 while the list counts from 0: with BuildIds {501, 502}, level 2 gives
    // 502 and level 3 throws. Testing level < 1 first keeps a negative level from becoming a huge
    // size_t.
    if (level < 1 || static_cast<size_t>(level) > BuildIds.size()) {
        throw std::out_of_range(fmt::format("building {} has no level {}", Id, level));
    }
    return BuildIds[static_cast<size_t>(level) - 1];
}

std::shared_ptr<::Building> BuildingLevelUp::GroupData() const
{
    return BuildingDataProvider::GetInstance().GetData(GroupId);
}

CommonEnum::BuildingType BuildingLevelUp::BuildingType() const
{
    const auto& building = RowSupport::Require(GroupData(), "BuildingLevelUp", Id, "Building", GroupId);
    return static_cast<CommonEnum::BuildingType>(building.Type);
}

std::string BuildingLevelUp::GetName() const
{
    return RowSupport::Require(GroupData(), "BuildingLevelUp", Id, "Building", GroupId).GetName();
}

std::string BuildingLevelUp::GetDesc() const
{
    return RowSupport::Require(GroupData(), "BuildingLevelUp", Id, "Building", GroupId).GetDesc();
}

std::string BuildingLevelUp::PrefabUrl() const
{
    return RowSupport::PrefabPath("Assets/ResourcesDynamic/Prefab/Slots", Prefab);
}

MoneyNumData BuildingLevelUp::GetCostLevelUp() const
{
    return MoneyNumData(LevelupCostId, LevelupCostNum);
}

int32_t BuildingLevelUp::GetChan() const
{
    return Chan;
}

int32_t BuildingLevelUp::GetMaxCun() const
{
    return MaxCun;
}

int32_t BuildingLevelUp::GetBuffLv() const
{
    return BuffLv;
}

int32_t BuildingLevelUp::GetDoType() const
{
    return DoType;
}

std::vector<ItemNumData> BuildingLevelUp::GetAccess() const
{
    // The list has exactly one entry, whatever AccessId and AccessNum hold.
    return {ItemNumData(AccessId, AccessNum)};
}
