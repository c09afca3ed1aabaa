/*
 * Answers questions about a map layout, partly from its own row and partly from the group row that
 * MapGroup names. The car and building limits, the level and MonetyBuldingId belong to the group,
 * so layouts of one group share them.
 */
#include "data/config/ConfigRows.h"
#include "data/config/MapEditGroupDataProvider.h"
#include "data/config/rows/RowSupport.h"

namespace {

// Throws with the layout's and the group's ids when the group is absent; GroupData itself leaves
// that test to its caller.
const MapEditGroup& Group(const MapEdit& layout)
{
    return RowSupport::Require(layout.GroupData(), "MapEdit", layout.Id, "MapEditGroup", layout.MapGroup);
}

}  // namespace

std::string MapEdit::GetName() const
{
    return RowSupport::Text(Name);
}

std::string MapEdit::GetPrefab() const
{
    return "Assets/ResourcesDynamic/Prefab/Stages/" + Prefab + ".prefab";
}

int32_t MapEdit::GetStar() const
{
    return Star;
}

MoneyNumData MapEdit::GetCostUsed() const
{
    return MoneyNumData(UsedCostId, UsedCostNum);
}

std::shared_ptr<::MapEditGroup> MapEdit::GroupData() const
{
    return MapEditGroupDataProvider::GetInstance().GetData(MapGroup);
}

int32_t MapEdit::CarNum() const
{
    return Group(*this).CarNum;
}

int32_t MapEdit::BuildingNum() const
{
    return Group(*this).BuildingNum;
}

int32_t MapEdit::BuildingTeshuNum() const
{
    return Group(*this).BuildingTeshuNum;
}

int32_t MapEdit::Lv() const
{
    return Group(*this).Level;
}

int32_t MapEdit::MonetyBuldingId() const
{
    return Group(*this).MonetyBuldingId;
}
