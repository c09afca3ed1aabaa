/*
 * Resolves a challenge's owner and rounds from stored addresses, and derives the losing share and
 * the gold obtainable from a prize pool. Entities may not have arrived yet, so each lookup is
 * tested before use.
 */
#include "data/entities/GDChallenge.h"

#include <algorithm>

#include "data/config/ConfigDataTool.h"
#include "data/entities/GDCar.h"
#include "data/entities/GDChallengeRecord.h"
#include "data/entities/GDUserInfo.h"
#include "data/entities/RuleSupport.h"

std::string GDChallenge::GetPlayerName(GameApplication* game) const
{
    const auto owner = GetPlayer(game);
    return owner ? owner->Name : std::string();
}

std::shared_ptr<GDUserInfo> GDChallenge::GetPlayer(GameApplication*) const
{
    return RuleSupport::FindEntity<GDUserInfo>(OwnerUserInfo);
}

float GDChallenge::GetLosePre(GameApplication*) const
{
    int32_t failed = 0;
    if (Records) {
        for (const auto& [index, address] : *Records) {
            // A round counts only once its own entity has arrived.
            const auto round = RuleSupport::FindEntity<GDChallengeRecord>(address);
            if (round && round->Status == EMChallengeRecordStatus::Failed) {
                ++failed;
            }
        }
    }
    // Starts at 0.05 and grows by 0.05 per failed round: three failures give 0.2. The cap of 0.95
    // is reached at 18 failures.
    const float share = static_cast<float>(failed) * 0.05f + 0.05f;
    if (share <= 0.05f) {
        return 0.05f;
    }
    return std::min(share, 0.95f);
}

int32_t GDChallenge::GetCanGetGoldCountInThisMap(const std::shared_ptr<GDCar>& car, int64_t GoldPrizePool)
{
    // Single precision throughout; a double would round some pools one gold lower.
    float share = 0.1f;
    if (car) {
        const float award = ConfigDataTool::GetTwoFloat(static_cast<float>(car->ChallengeAward()) / 100.0f);
        // A tenth of the pool is the base and the award adds to it: 0.5 makes the share 0.15.
        // Without a car, a pool of 1000 yields 100.
        share = award * 0.1f + 0.1f;
    }
    return static_cast<int32_t>(share * static_cast<float>(GoldPrizePool));
}
