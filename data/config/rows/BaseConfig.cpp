/*
 * Wraps two configured prices of the constants row as money amounts for callers.
 */
#include "data/config/ConfigRows.h"

MoneyNumData BaseConfig::GetRandonCarPrice() const
{
    return MoneyNumData(Buy_randon_car_price);
}

MoneyNumData BaseConfig::GetCarTiaoJieXingNengPrice() const
{
    return MoneyNumData(Car_tiaojiexingneng_cost);
}
