/*
 * Supplies an achievement's texts and reward.
 */
#include "data/config/ConfigRows.h"
#include "data/config/TextFormat.h"
#include "data/config/rows/RowSupport.h"

std::string Chengjius::GetName() const
{
    return RowSupport::Text(Name);
}

MoneyNumData Chengjius::GetReward() const
{
    return MoneyNumData(RewardId, RewardNum);
}

std::string Chengjius::GetDesc() const
{
    // Target fills {0}: "Win {0} races" with Target 10 becomes "Win 10 races".
    return TextFormat::Format(RowSupport::Text(Desc), Target);
}
