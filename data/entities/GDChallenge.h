#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/entities/GDChallengeBase.h"

class GameApplication;
class GDCar;
class GDUserInfo;

// A challenge in another player's park, with what the challenge screens ask of it: whose
// park it is, the losing share of the reward roulette and the gold a car can win here.
// The root argument of the game's signatures is not needed: entities are found by address
// through the network manager's registry.
class GDChallenge : public GDChallengeBase {
public:
    GDChallenge() = default;

    // The park owner's display name; empty while the owner's profile has not arrived.
    std::string GetPlayerName(GameApplication* game) const;
    // The park owner's profile, or none while it has not arrived.
    std::shared_ptr<GDUserInfo> GetPlayer(GameApplication* game) const;
    // 0.05 and another 0.05 per failed round, at most 0.95.
    float GetLosePre(GameApplication* game) const;
    // The gold `car` (none allowed) can win from a prize pool.
    static int32_t GetCanGetGoldCountInThisMap(const std::shared_ptr<GDCar>& car, int64_t GoldPrizePool);
};
