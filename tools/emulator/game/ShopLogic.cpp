/*
 * Sells shop items for currency, for free or for a watched advert, and lets tests set a player's
 * purchases and money. Both routes end in Buy, which makes its checks and changes within one
 * store_.With call, so no other purchase can slip in between a check and its change. Inside that
 * call a refusal is only noted as text, and an empty text means success. Updates and answers are
 * sent after the store's lock is released.
 */
#include "tools/emulator/game/ShopLogic.h"

#include <memory>

#include "data/entities/GDAward.h"
#include "net/messages/ReqAdShopBuy.h"
#include "net/messages/ReqShopBuy.h"
#include "net/messages/RespAdShopBuy.h"
#include "net/messages/RespShopBuy.h"

namespace emulator {

namespace {

// AdvertType rows can be bought only through AdShopBuy, PriceType and FreeType rows only through
// ShopBuy.
constexpr int32_t AdvertType = 1;
constexpr int32_t PriceType = 2;
constexpr int32_t FreeType = 3;

template <typename M>
M Decode(const RequestContext& c)
{
    M message;
    message.Unmarshal(c.Body(), 0, static_cast<int32_t>(c.Body().size()));
    return message;
}

}  // namespace

void ShopLogic::Install(RouteTable& routes)
{
    routes.SetOperation("ShopBuy", [this](RequestContext& c) { return Buy(c, Decode<ReqShopBuy>(c).ItemId, false); });
    routes.SetOperation("AdShopBuy", [this](RequestContext& c) {
        const auto request = Decode<ReqAdShopBuy>(c);
        // Refused before the store is touched, so neither the count nor the cooldown of the item
        // changes.
        if (request.BonusType != EMAdBonusType::AdVideo) {
            return RouteReply::Error(RefusedCode, "an advert item needs a watched advert");
        }
        return Buy(c, request.ItemId, true);
    });
}

RouteReply ShopLogic::Buy(RequestContext& c, int32_t itemId, bool advert)
{
    std::string refusal;
    Orvan::DeltaWriter delta;
    int32_t rewardId = 0;
    int64_t rewardCount = 0;
    store_.With(c.Address(), [&](PlayerProgress& p) {
        // Both are needed: the row holds the price, limit and reward, and the player's item holds
        // the purchases made so far.
        const auto* row = store_.Rules().FindShopItem(itemId);
        const auto item = p.shop.find(itemId);
        if (!row || item == p.shop.end()) {
            refusal = "no such shop item";
            return;
        }
        if (advert ? row->type != AdvertType : (row->type != PriceType && row->type != FreeType)) {
            refusal = advert ? "the item is not sold for an advert" : "the item is sold only for an advert";
            return;
        }
        const int64_t now = store_.NowMs();
        // A negative time means no limit. With a time of 3, purchases pass at counts 0, 1 and 2
        // and are refused at 3.
        if (row->time >= 0 && item->second.buyTimes >= row->time) {
            refusal = "the item is sold out";
            return;
        }
        // The cooldown is in seconds and the clock in milliseconds, so it is widened to 64 bits
        // before the multiplication. With 60 seconds and a purchase at 1000000, the next is
        // refused up to 1059999 and passes at 1060000.
        if (row->buyCdTime >= 1 && now < item->second.lastBuyTime + int64_t{row->buyCdTime} * 1000) {
            refusal = "the item is cooling down";
            return;
        }
        // The result tells only whether the player's record was found. A lack of money comes back
        // through the refusal text, so both are looked at afterwards.
        const bool paid = store_.Shared(c.Address(), p, [&](SharedFields& s) {
            if (row->type == PriceType) {
                // A price in an item that is neither gold nor diamond gives null and is refused
                // like a lack of money.
                int64_t* money = ProgressStore::Currency(s, row->priceId);
                if (!money || *money < row->priceNum) {
                    refusal = "not enough money";
                    return;
                }
                *money -= row->priceNum;
            }
            rewardId = row->rewardId;
            // The award reports the sum: 100 with 20 added is 120. Only a gold or diamond reward
            // is credited here; another item is just named in the answer.
            rewardCount = row->rewardNum + row->rewardAddNum;
            if (int64_t* money = ProgressStore::Currency(s, rewardId)) {
                *money += rewardCount;
            }
            // Written after both the charge and the reward, so the client gets the final balances.
            delta.Int64(player_fields::Gold, s.gold).Int64(player_fields::Diamond, s.diamond);
        });
        if (!paid) {
            refusal = "no such player";
        }
        // Leaves before the count and the time are changed, so a refused purchase uses up no stock
        // and starts no cooldown.
        if (!refusal.empty()) {
            return;
        }
        item->second.buyTimes += 1;
        item->second.lastBuyTime = now;
        delta.Map(player_fields::ShopItems, Orvan::MapDelta().Put(itemId, ProgressStore::ShopRecord(itemId, item->second)));
    });
    if (!refusal.empty()) {
        return RouteReply::Error(RefusedCode, refusal);
    }
    c.Notify(c.Address() + ".$update$", delta.Bytes());
    auto award = std::make_shared<GDAward>();
    award->ItemId = rewardId;
    award->ItemCount = rewardCount;
    auto awards = std::make_shared<Orvan::OrderedMap<int32_t, std::shared_ptr<GDAward>>>();
    awards->Put(0, award);
    if (advert) {
        RespAdShopBuy answer;
        answer.Awards = awards;
        return RouteReply::Ok(answer.Marshal());
    }
    RespShopBuy answer;
    answer.Awards = awards;
    return RouteReply::Ok(answer.Marshal());
}

// Overwrites the count and the time without applying the shop's limits. The result is false, and
// nothing is pushed, when the player has no item with that id.
bool ShopLogic::SetShopItem(const std::string& playerAddress, int32_t templateId, int32_t buyTimes, int64_t lastBuyTime)
{
    bool found = false;
    Orvan::DeltaWriter delta;
    store_.With(playerAddress, [&](PlayerProgress& p) {
        const auto item = p.shop.find(templateId);
        if (item == p.shop.end()) {
            return;
        }
        found = true;
        item->second.buyTimes = buyTimes;
        item->second.lastBuyTime = lastBuyTime;
        delta.Map(player_fields::ShopItems,
                  Orvan::MapDelta().Put(templateId, ProgressStore::ShopRecord(templateId, item->second)));
    });
    if (found) {
        server_.PushNotify(playerAddress + ".$update$", delta.Bytes());
    }
    return found;
}

void ShopLogic::SetMoney(const std::string& playerAddress, int64_t gold, int64_t diamond)
{
    // Shared is called inside With to keep the lock order, the store's first and then the game
    // logic's. The balances are replaced, not added to.
    store_.With(playerAddress, [&](PlayerProgress& p) {
        store_.Shared(playerAddress, p, [&](SharedFields& s) {
            s.gold = gold;
            s.diamond = diamond;
        });
    });
    server_.PushNotify(playerAddress + ".$update$",
                       Orvan::DeltaWriter().Int64(player_fields::Gold, gold).Int64(player_fields::Diamond, diamond).Bytes());
}

}  // namespace emulator
