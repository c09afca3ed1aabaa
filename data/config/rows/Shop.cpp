/*
 * Builds the reward, including its extra addNum amount, and price of a shop entry.
 */
#include "data/config/ConfigRows.h"

MoneyNumData Shop::GetReward() const
{
    MoneyNumData reward(RewardId, RewardNum);
    reward.addNum = RewardAddNum;
    return reward;
}

MoneyNumData Shop::GetPrice() const
{
    return MoneyNumData(PriceId, PriceNum);
}
