#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "data/entities/GDPlayerBase.h"

struct Carbox;
struct MapEdit;
struct MapEditGroup;
class GDAdControlItem;

// The logged-in player. Besides the generated mirror it answers what the screens ask of it
// (can the player pay, which tutorial steps are done, which red dots show, what is unlocked)
// and writes the two client saves the game keeps on the server.
class GDPlayer : public GDPlayerBase {
public:
    // The client save of the stages whose hint-replay advert was watched.
    std::string saveKey = "HuiFangMapIds";

    // Whether the player can pay `num` of item `id` (only gold 10001 and diamond 10002 are
    // checked). On a shortage `isjump` offers the shop in a confirm dialog, otherwise
    // `isshowtips` shows a tip; with both clear the check is silent.
    bool CheckMoneyEnough(int32_t id, int32_t num, bool isjump, bool isshowtips) const;

    // The power points of a car type: its own count once unlocked (none when the server
    // sent no count for it), a full count otherwise.
    int32_t getPowerByCarId(int32_t id) const;
    // The interstitial pacing of a stage; throws when the pacing table lacks it.
    std::shared_ptr<GDAdControlItem> GetMapADControl(int32_t mapId) const;

    std::shared_ptr<::Carbox> CarShopConfig() const;
    std::shared_ptr<::MapEdit> ParkingMapConfig() const;
    std::shared_ptr<::MapEditGroup> ParkingMapGroupConfig() const;
    bool IsCarShopLevelMax() const;
    bool CanUpgradeCarShop() const;

    bool IsIOSEvaluation() const;
    bool IsMapHuiFangAD(int32_t mapId) const;
    // Adds the stage to the replay-advert save on the server; a failure shows the network tip.
    void SaveMapHuiFangAD(int32_t mapId);

    // The finished tutorial function types, in the order they were finished.
    std::vector<int32_t> GetCompleteGuideFuncTyps() const;
    bool IsGuideEd(GuideFuncType guidType) const;
    // The tutorial function types to offer next.
    std::vector<int32_t> GetNewGuideFuncType() const;

    bool IsShowShopRed() const;
    bool IsEditOpen() const;
    int32_t CurCanPlayMapId() const;
    bool IsMapCompleted(int32_t mapId) const;
    bool IsShowSheShiRed() const;
    bool IsShowSecondMapGuide() const;
    bool IsShowhallengeGuide() const;

    // Client saves. The text of a save as the rules read it: the one last written by this
    // client while its request is still unanswered, else the mirrored one; none when neither
    // exists. A second save written before the server has echoed the first therefore builds
    // on the first instead of dropping it.
    std::optional<std::string> GetClientSave(const std::string& name) const;
    // Writes one client save (a request with that single entry) and keeps it pending until
    // the request is answered either way. Every writer of a client save goes through here.
    Orvan::ResponsePromise<RespUpdateClientSave> UpdateClientSave(const std::string& name, const std::string& text);

    // The text of a list save: the values in decimal joined by '|'.
    static std::string JoinSaveList(const std::vector<int32_t>& values);
    // The values of a list save; pieces that are no decimal integers are dropped.
    std::vector<int32_t> GetSaveList(const std::string& name) const;

private:
    struct PendingSaves {
        struct Entry {
            std::string text;
            uint64_t serial = 0;
        };
        std::map<std::string, Entry> entries;
        uint64_t nextSerial = 0;
    };
    // Shared with the answers' handlers, which may outlive a copy of this object.
    std::shared_ptr<PendingSaves> pendingSaves_ = std::make_shared<PendingSaves>();
};
