/*
 * Turns a car box row into display texts, a prefab path and two separate prices, one for buying a
 * car and one for levelling up.
 */
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/config/rows/RowSupport.h"
#include "engine/platform/StoredSettings.h"

std::string Carbox::GetName() const
{
    return RowSupport::Text(Name);
}

std::string Carbox::GetLv() const
{
    // The stored text language ("Language": 0 Chinese, 1 English) picks the level's form.
    const bool english = engine::StoredSettings::Default().GetInt("Language", 0) == 1;
    // The row's Id is the level number shown: Id 3 gives "Lv.3" in English and "[Lv.3]" for any
    // other setting, including none stored.
    return TextFormat::Format(english ? "Lv.{0}" : "[Lv.{0}]", Id);
}

std::string Carbox::PrefabUrl() const
{
    return RowSupport::PrefabPath("Assets/ResourcesDynamic/Prefab/CarBox", Prefab);
}

MoneyNumData Carbox::GetCost_BuyCar() const
{
    return MoneyNumData(BuyCarCostId, BuyCarCostNum);
}

MoneyNumData Carbox::GetCost_LevelUp() const
{
    return MoneyNumData(LevelUpCostId, LevelUpCostNum);
}

std::vector<int32_t> Carbox::GetCarIds() const
{
    return Cars;
}
