#pragma once

#include <cstdint>
#include <string>

#include "tools/emulator/GameServerEmulator.h"
#include "tools/emulator/game/ProgressStore.h"

namespace emulator {

// The server side of the shop: ".ShopBuy" sells a price item for its price and gives a
// free item for nothing, ".AdShopBuy" gives an advert item after an advert (BonusType 1).
// Each checks the item's purchase cap and cooldown, pays the reward with its bonus,
// counts the purchase at the server's time and sends the changes as "$update$" before
// the answer.
class ShopLogic {
public:
    static constexpr int32_t RefusedCode = 20101;

    ShopLogic(GameServerEmulator& server, ProgressStore& store) : server_(server), store_(store) {}

    void Install(RouteTable& routes);

    // Test and tool hooks; each pushes the change to every session. SetShopItem is false
    // when the player has no such item.
    bool SetShopItem(const std::string& playerAddress, int32_t templateId, int32_t buyTimes, int64_t lastBuyTime);
    void SetMoney(const std::string& playerAddress, int64_t gold, int64_t diamond);

private:
    RouteReply Buy(RequestContext& c, int32_t itemId, bool advert);

    GameServerEmulator& server_;
    ProgressStore& store_;
};

}  // namespace emulator
