#include "data/config/ConfigRows.h"
#include "data/config/rows/RowSupport.h"

std::string CarShop::GetName() const
{
    return RowSupport::Text(Name);
}

const std::vector<int32_t>& CarShop::getCars() const
{
    return ContainCars;
}

std::optional<MoneyNumData> CarShop::GetCost() const
{
    // A pack without a money price is paid with an advert.
    if (PriceId <= 0) {
        return std::nullopt;
    }
    return MoneyNumData(PriceId, PriceNum);
}

std::string CarShop::PrefabUrl() const
{
    return RowSupport::PrefabPath("Assets/ResourcesDynamic/Prefab/CarBox", CarBoxPrefab);
}
