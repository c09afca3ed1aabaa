/*
 * Answers what the screens ask about the player by combining mirrored fields with configuration
 * rows. Payment, unlock and red-dot checks are computed anew at each call and keep no result.
 * Tutorial progress and watched replay adverts are lists of integers stored as text in client
 * saves. Those reads go through GetClientSave, which prefers a pending write to the mirror, and
 * writes go through UpdateClientSave, which records the pending text before it sends the request.
 * Shortages and failed saves are reported through IGUIManager when one is installed.
 */
#include "data/entities/GDPlayer.h"

#include <algorithm>
#include <limits>

#include "data/config/CarBoxDataProvider.h"
#include "data/config/CarDataProvider.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/ConfigRows.h"
#include "data/config/GuideDataProvider.h"
#include "data/config/MapDataProvider.h"
#include "data/config/MapEditDataProvider.h"
#include "data/config/MapEditGroupDataProvider.h"
#include "data/config/StringConfDataProvider.h"
#include "data/entities/GDAdControl.h"
#include "data/entities/IGUIManager.h"
#include "data/entities/RuleSupport.h"

namespace {

constexpr int32_t GoldId = 10001;
constexpr int32_t DiamondId = 10002;
constexpr const char* GuideSave = "guide";
constexpr const char* IOSEvaluationSave = "IOSEvaluation";

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Text(const char* key) { return StringConfDataProvider::GetInstance().GetValue(key); }

}  // namespace

// Returns before any panel work when the balance covers the price, so dialogs and tips appear only
// on a shortage. A balance equal to num is enough.
bool GDPlayer::CheckMoneyEnough(int32_t id, int32_t num, bool isjump, bool isshowtips) const
{
    if (id == GoldId) {
        if (Gold >= num) {
            return true;
        }
    } else if (id == DiamondId) {
        if (Diamond >= num) {
            return true;
        }
    } else {
        // Other items have no balance to compare here, so they pass as affordable.
        return true;
    }

    IGUIManager* gui = IGUIManager::Current();
    if (gui == nullptr) {
        // Before the panel manager exists there is nobody to tell.
        return false;
    }
    const bool gold = id == GoldId;
    if (isjump) {
        const int32_t shopPage = gold ? GoldId : DiamondId;
        gui->PushConfirmPanel(Text(gold ? "Txt_Tips_GoldINoEnoughToBuy" : "Txt_Tips_DiamondNoEnoughToBuy"),
                              [shopPage] {
                                  // The dialog's action runs after this call has returned, so the
                                  // panel manager is fetched again instead of keeping the earlier
                                  // pointer, and the page is captured by value.
                                  if (IGUIManager* current = IGUIManager::Current()) {
                                      current->ShowUIShop(shopPage);
                                  }
                              },
                              "", "", nullptr, false, true);
    } else if (isshowtips) {
        gui->ShowTips(Text(gold ? "Txt_Tips_GoldNoEnough" : "Txt_Tips_DiamondNoEnough"), true);
    }
    return false;
}

int32_t GDPlayer::getPowerByCarId(int32_t id) const
{
    // An id listed with the value false counts as not unlocked, just like an id that is missing or
    // an absent atlas.
    const bool* unlocked = CarAtlas && CarAtlas->UnlockedCars ? CarAtlas->UnlockedCars->Find(id) : nullptr;
    if (unlocked != nullptr && *unlocked) {
        // An owned car the server sent no count for has none: the refill offer shows, and
        // the server's own count decides once it arrives.
        const int32_t* points = CarAtlas->ActionPoints ? CarAtlas->ActionPoints->Find(id) : nullptr;
        return points ? *points : 0;
    }
    // A car the player does not own, or drives on trial, is always full.
    return RuleSupport::RequireRow(CarDataProvider::GetInstance().GetDataById(id), "GDPlayer.getPowerByCarId", "Cars", id)
        ->MaxCount;
}

std::shared_ptr<GDAdControlItem> GDPlayer::GetMapADControl(int32_t mapId) const
{
    const auto control = RuleSupport::FindEntity<GDAdControl>(AdControl);
    if (!control) {
        throw std::out_of_range(fmt::format("GDPlayer.GetMapADControl: no advert pacing entity at \"{}\"", AdControl));
    }
    const auto* item = control->Levels ? control->Levels->Find(mapId) : nullptr;
    if (item == nullptr) {
        throw std::out_of_range(fmt::format("GDPlayer.GetMapADControl: no advert pacing for stage {}", mapId));
    }
    return *item;
}

std::shared_ptr<Carbox> GDPlayer::CarShopConfig() const { return CarBoxDataProvider::GetInstance().GetDataByLv(CarShopLevel); }

std::shared_ptr<MapEdit> GDPlayer::ParkingMapConfig() const
{
    return MapEditDataProvider::GetInstance().GetDataById(ParkingMapId);
}

std::shared_ptr<MapEditGroup> GDPlayer::ParkingMapGroupConfig() const
{
    const auto park = RuleSupport::RequireRow(ParkingMapConfig(), "GDPlayer.ParkingMapGroupConfig", "MapEdit", ParkingMapId);
    return MapEditGroupDataProvider::GetInstance().GetData(park->MapGroup);
}

bool GDPlayer::IsCarShopLevelMax() const
{
    // The sum is made in 64 bits, and at the largest int32 value the first test already answers
    // true, so CarShopLevel + 1 in the second cannot overflow. Otherwise the level is the maximum
    // when no row exists for the next one.
    return int64_t{CarShopLevel} + 1 > std::numeric_limits<int32_t>::max() ||
           !CarBoxDataProvider::GetInstance().GetDataByLv(CarShopLevel + 1);
}

bool GDPlayer::CanUpgradeCarShop() const
{
    const auto park = RuleSupport::RequireRow(ParkingMapConfig(), "GDPlayer.CanUpgradeCarShop", "MapEdit", ParkingMapId);
    const auto shop = RuleSupport::RequireRow(CarShopConfig(), "GDPlayer.CanUpgradeCarShop", "Carbox", CarShopLevel);
    return park->Lv() >= shop->Condition;
}

bool GDPlayer::IsIOSEvaluation() const
{
    const auto text = GetClientSave(IOSEvaluationSave);
    // The save works as a flag whose set value is its own name; a missing save or any other text
    // reads as not set.
    return text && *text == IOSEvaluationSave;
}

bool GDPlayer::IsMapHuiFangAD(int32_t mapId) const { return Contains(GetSaveList(saveKey), mapId); }

void GDPlayer::SaveMapHuiFangAD(int32_t mapId)
{
    // A stage may be listed more than once; readers only ask whether it is there.
    auto list = GetSaveList(saveKey);
    // The whole list is rewritten, not appended to on the server. Because the list was read with
    // pending writes included, saving 7 and then 9 before the first answer sends "7" and then
    // "7|9" when the save began empty.
    list.push_back(mapId);
    UpdateClientSave(saveKey, JoinSaveList(list)).Catch([](std::exception_ptr error) {
        if (IGUIManager* gui = IGUIManager::Current()) {
            gui->CommonNetworkErrorHandler(error);
        }
    });
}

std::vector<int32_t> GDPlayer::GetCompleteGuideFuncTyps() const { return GetSaveList(GuideSave); }

bool GDPlayer::IsGuideEd(GuideFuncType guidType) const
{
    return Contains(GetCompleteGuideFuncTyps(), static_cast<int32_t>(guidType));
}

// Goes by the highest finished type number, not by the one finished last: for 1, 3, 2 the row of
// type 3 names what comes next. With nothing finished, the answer is Map.
std::vector<int32_t> GDPlayer::GetNewGuideFuncType() const
{
    const auto done = GetCompleteGuideFuncTyps();
    if (done.empty()) {
        return {static_cast<int32_t>(GuideFuncType::Map)};
    }
    int32_t latest = 0;
    for (int32_t type : done) {
        latest = std::max(latest, type);
    }
    return GuideDataProvider::GetInstance().GetEndGuideByFuncTyps(latest)->NextFunType;
}

bool GDPlayer::IsShowShopRed() const
{
    // The second car shop's red dot stays until the first purchase there.
    const int32_t* bought = CarAtlas && CarAtlas->BuyTimes ? CarAtlas->BuyTimes->Find(2) : nullptr;
    // No atlas, no entry and a count of 0 all show the dot.
    return bought == nullptr || *bought == 0;
}

bool GDPlayer::IsEditOpen() const
{
    // Reads the level from the park entity, unlike the checks that use ParkingMapId, so editing
    // stays closed until that entity is present.
    if (!ParkingMap) {
        return false;
    }
    const auto park = RuleSupport::RequireRow(ParkingMap->Data(), "GDPlayer.IsEditOpen", "MapEdit",
                                              ParkingMap->MapTemplateId);
    return park->Lv() >= RuleSupport::Constants("GDPlayer.IsEditOpen").OpenEditByParkLv;
}

int32_t GDPlayer::CurCanPlayMapId() const
{
    // With stage 12 as the highest completed, this gives 13 if the table has a row 13 and
    // otherwise stays at 12. The limit test comes first so that the addition cannot overflow.
    if (MaxCompletedMapId < std::numeric_limits<int32_t>::max() &&
        MapDataProvider::GetInstance().GetDataById(MaxCompletedMapId + 1)) {
        return MaxCompletedMapId + 1;
    }
    return MaxCompletedMapId;
}

// One highest id stands for all progress: with 12 completed, stage 5 counts as completed and 13
// does not.
bool GDPlayer::IsMapCompleted(int32_t mapId) const { return MaxCompletedMapId >= mapId; }

bool GDPlayer::IsShowSheShiRed() const
{
    if (MaxCompletedMapId < RuleSupport::Constants("GDPlayer.IsShowSheShiRed").OpenParkKuoJianByMapId) {
        return false;
    }
    const auto park = RuleSupport::RequireRow(ParkingMapConfig(), "GDPlayer.IsShowSheShiRed", "MapEdit", ParkingMapId);
    const auto group =
        RuleSupport::RequireRow(park->GroupData(), "GDPlayer.IsShowSheShiRed", "MapEditGroup", park->MapGroup);
    // Both flags are clear because a red-dot check must not open a dialog or show a tip.
    const bool affordable = CheckMoneyEnough(group->UpgradeCostId, group->UpgradeCostCount, false, false);
    // The dot also needs a layout row to expand to; at the last layout it stays off however much
    // the player owns.
    return MapEditDataProvider::GetInstance().GetDataById(park->KuoJianId) && affordable;
}

bool GDPlayer::IsShowSecondMapGuide() const
{
    return IsGuideEd(GuideFuncType::ChallengeSucc) &&
           MaxCompletedMapId < RuleSupport::Constants("GDPlayer.IsShowSecondMapGuide").MapSecondGuideId;
}

bool GDPlayer::IsShowhallengeGuide() const
{
    // Being unfinished is not enough: the step must also be among those offered next.
    return !IsGuideEd(GuideFuncType::ChallengeSucc) &&
           Contains(GetNewGuideFuncType(), static_cast<int32_t>(GuideFuncType::ChallengeSucc));
}

std::optional<std::string> GDPlayer::GetClientSave(const std::string& name) const
{
    // The pending text must be checked first, since the mirror can still hold the older text until
    // the request is answered.
    if (auto it = pendingSaves_->entries.find(name); it != pendingSaves_->entries.end()) {
        return it->second.text;
    }
    if (const std::string* text = ClientSaves ? ClientSaves->Find(name) : nullptr) {
        return *text;
    }
    return std::nullopt;
}

Orvan::ResponsePromise<RespUpdateClientSave> GDPlayer::UpdateClientSave(const std::string& name, const std::string& text)
{
    auto pending = pendingSaves_;
    // The serial tells apart writes to the same name. If writes 1 and 2 overlap, the answer to 1
    // finds serial 2 in the entry and leaves it, and the answer to 2 removes it.
    const uint64_t serial = ++pending->nextSerial;
    pending->entries[name] = {text, serial};
    // The server echoes an accepted save before it answers, so once the answer is in the
    // mirror holds the save (or, after a refusal, still the old text). A later write of the
    // same save keeps its own pending text.
    auto settle = [pending, name, serial] {
        auto it = pending->entries.find(name);
        if (it != pending->entries.end() && it->second.serial == serial) {
            pending->entries.erase(it);
        }
    };
    auto items = std::make_shared<Orvan::OrderedMap<std::string, std::string>>();
    items->Put(name, text);
    try {
        auto promise = RequestUpdateClientSave(items);
        promise.Finally(settle);
        return promise;
    } catch (...) {
        // If sending throws, no answer will come to clear the entry, so it is removed here;
        // otherwise GetClientSave would go on returning text that was not sent.
        settle();
        throw;
    }
}

std::string GDPlayer::JoinSaveList(const std::vector<int32_t>& values)
{
    // The separator goes before each value but the first, so 3, 7 gives "3|7" and an empty list
    // gives empty text.
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += '|';
        }
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<int32_t> GDPlayer::GetSaveList(const std::string& name) const
{
    const auto text = GetClientSave(name);
    // A save that does not exist reads as an empty list, so callers need no separate case for it.
    return text ? ConfigDataTool::GetIntList(*text, '|') : std::vector<int32_t>{};
}
