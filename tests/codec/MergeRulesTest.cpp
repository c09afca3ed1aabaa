// How a decoded delta merges into a mirrored entity, and which events it raises.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/entities/GDAchievement.h"
#include "data/entities/GDCarAtlas.h"
#include "data/entities/GDParkingMap.h"
#include "data/entities/GDPlayer.h"
#include "net/OrvanDeltaWriter.h"

namespace {

using Orvan::DeltaWriter;
using Orvan::MapDelta;

// A player whose events write one line each into `log`; records that appear through an
// event get their own listeners too, so in-place patches show up as the record's lines.
struct Watched {
    std::shared_ptr<GDPlayer> player = std::make_shared<GDPlayer>();
    std::vector<std::string> log;

    // The listeners capture this, so a Watched has to stay where it was built: a copy would share
    // the player, while its events still wrote to the first object's log.
    Watched()
    {
        auto& p = *player;
        p.OnGoldChanged.Add([this](GDPlayer&, int64_t v) { log.push_back("Gold " + std::to_string(v)); });
        p.OnCarsAdd.Add([this](GDPlayer&, const std::string& k, const std::string& v) { log.push_back("CarsAdd " + k + " " + v); });
        p.OnCarsReplace.Add([this](GDPlayer&, const std::string& k, const std::string& v) { log.push_back("CarsReplace " + k + " " + v); });
        p.OnCarsRemove.Add([this](GDPlayer&, const std::string& k) { log.push_back("CarsRemove " + k); });
        p.OnBadgesAdd.Add([this](GDPlayer&, int32_t k, int32_t v) { log.push_back("BadgesAdd " + std::to_string(k) + " " + std::to_string(v)); });
        p.OnBadgesReplace.Add([this](GDPlayer&, int32_t k, int32_t v) { log.push_back("BadgesReplace " + std::to_string(k) + " " + std::to_string(v)); });
        p.OnAchievementsAdd.Add([this](GDPlayer&, int32_t k, const std::shared_ptr<GDAchievement>& v) { Achievement("AchievementsAdd", k, v); });
        p.OnAchievementsReplace.Add([this](GDPlayer&, int32_t k, const std::shared_ptr<GDAchievement>& v) { Achievement("AchievementsReplace", k, v); });
        p.OnAchievementsRemove.Add([this](GDPlayer&, int32_t k) { log.push_back("AchievementsRemove " + std::to_string(k)); });
        // By the time this event fires the new record is already decoded, so the listener added
        // here misses the fields of that first decode and logs just the later patches.
        p.OnParkingMapChanged.Add([this](GDPlayer&, const std::shared_ptr<GDParkingMap>& v) {
            log.push_back(std::string("ParkingMapChanged ") + (v ? "record" : "null"));
            if (v) v->OnMapTemplateIdChanged.Add([this](GDParkingMap&, int32_t id) { log.push_back("MapTemplateId " + std::to_string(id)); });
        });
        // This record gets no listeners of its own, so a patch inside it would leave no line in
        // the log.
        p.OnCarAtlasChanged.Add([this](GDPlayer&, const std::shared_ptr<GDCarAtlas>& v) { log.push_back(std::string("CarAtlasChanged ") + (v ? "record" : "null")); });
    }

    // Shared by the add and replace events. It logs whether the value is a record or null, then
    // listens to the record's Progress, which is how a later in-place patch becomes visible
    // although the map raises nothing.
    void Achievement(const std::string& what, int32_t key, const std::shared_ptr<GDAchievement>& value)
    {
        log.push_back(what + " " + std::to_string(key) + " " + (value ? "record" : "null"));
        if (value) value->OnProgressChanged.Add([this](GDAchievement&, int64_t v) { log.push_back("Progress " + std::to_string(v)); });
    }

    void Apply(const DeltaWriter& delta) { player->Unmarshal(delta.Bytes(), 0, delta.Size()); }
};

// One merge rule: a starting state, the delta under test, the exact log it must produce and a look
// at the resulting player. An empty setup leaves the player as constructed, and an empty check is
// skipped by the loop.
struct MergeCase {
    const char* rule;
    DeltaWriter setup;  // applied first; its events are not part of the case
    DeltaWriter delta;
    std::vector<std::string> events;
    std::function<void(const GDPlayer&)> check;
};

const std::string A = "GDCar#a@s#1";
const std::string B = "GDCar#b@s#1";

// The field numbers used on the player are 2 Gold, 3 Diamond, 5 Cars, 9 Achievements, 12
// ParkingMap, 17 Badges and 21 CarAtlas. Inside an achievement, 1 is TemplateId and 2 Progress;
// inside a parking map, 1 is MapTemplateId and 5 Locked.
std::vector<MergeCase> Cases()
{
    return {
        {"a put of a new key adds", {}, DeltaWriter().Map(5, MapDelta().Put("c1", A)), {"CarsAdd c1 " + A},
         [](const GDPlayer& p) { EXPECT_EQ(*p.Cars->Find("c1"), A); }},
        {"a put of a present key replaces, also with the same value", DeltaWriter().Map(5, MapDelta().Put("c1", A)),
         DeltaWriter().Map(5, MapDelta().Put("c1", A).Put("c1", B)), {"CarsReplace c1 " + A, "CarsReplace c1 " + B},
         [](const GDPlayer& p) { EXPECT_EQ(*p.Cars->Find("c1"), B); }},
        {"a remove of an absent key raises remove and changes nothing", DeltaWriter().Map(5, MapDelta().Put("c1", A)),
         DeltaWriter().Map(5, MapDelta().Remove("c9")), {"CarsRemove c9"},
         [](const GDPlayer& p) { EXPECT_EQ(p.Cars->size(), 1u); }},
        {"a remove of a present key", DeltaWriter().Map(5, MapDelta().Put("c1", A).Put("c2", B)),
         DeltaWriter().Map(5, MapDelta().Remove("c1")), {"CarsRemove c1"},
         [](const GDPlayer& p) {
             // A fatal assertion leaves the lambda at once, so begin() is not dereferenced on an
             // empty map.
             ASSERT_EQ(p.Cars->size(), 1u);
             EXPECT_EQ(p.Cars->begin()->first, "c2");
         }},
        {"map entries keep the order they arrived in", {},
         DeltaWriter().Map(17, MapDelta().Put(9, 1).Put(2, 2).Put(5, 3)).Map(17, MapDelta().Put(2, 7)),
         {"BadgesAdd 9 1", "BadgesAdd 2 2", "BadgesAdd 5 3", "BadgesReplace 2 7"},
         [](const GDPlayer& p) {
             // Key 2 is put again by the second map field of the same delta. It takes the value 7
             // but keeps its place between 9 and 5, so the order is neither sorted nor changed by
             // a replace.
             std::vector<int32_t> keys;
             for (const auto& [k, v] : *p.Badges) keys.push_back(k);
             EXPECT_EQ(keys, (std::vector<int32_t>{9, 2, 5}));
         }},
        {"a count of 0 on a null map leaves an empty map", {}, DeltaWriter().Map(17, MapDelta()), {},
         [](const GDPlayer& p) {
             // The pointer is tested first because the field starts out null, and a count of 0
             // must still create the map.
             ASSERT_TRUE(p.Badges);
             EXPECT_TRUE(p.Badges->empty());
         }},
        {"a record put on a present record decodes in place without a map event",
         DeltaWriter().Map(9, MapDelta().Put(3, DeltaWriter().Int32(1, 11).Int64(2, 5))),
         DeltaWriter().Map(9, MapDelta().Put(3, DeltaWriter().Int64(2, 9))), {"Progress 9"},
         [](const GDPlayer& p) {
             // The delta carries Progress alone, so TemplateId 11 can only have survived from the
             // setup. Had the entry been replaced by a fresh record, it would be lost and the log
             // would show AchievementsReplace.
             const auto& a = *p.Achievements->Find(3);
             EXPECT_EQ(a->TemplateId, 11);
             EXPECT_EQ(a->Progress, 9);
         }},
        {"a record put of length 0 for a new key stores null and adds", {}, DeltaWriter().Map(9, MapDelta().PutNull(4)),
         {"AchievementsAdd 4 null"},
         [](const GDPlayer& p) {
             // Find returns a pointer to the stored value, so a present key holding null differs
             // from an absent key. Contains settles the first question before the pointer is
             // followed.
             ASSERT_TRUE(p.Achievements->Contains(4));
             EXPECT_FALSE(*p.Achievements->Find(4));
         }},
        {"a record put of length 0 for a present key stores null and replaces",
         DeltaWriter().Map(9, MapDelta().Put(4, DeltaWriter().Int32(1, 1))), DeltaWriter().Map(9, MapDelta().PutNull(4)),
         {"AchievementsReplace 4 null"}, [](const GDPlayer& p) { EXPECT_FALSE(*p.Achievements->Find(4)); }},
        {"a record put on a key holding null makes a record and replaces", DeltaWriter().Map(9, MapDelta().PutNull(4)),
         DeltaWriter().Map(9, MapDelta().Put(4, DeltaWriter().Int32(1, 7))), {"AchievementsReplace 4 record"},
         [](const GDPlayer& p) { EXPECT_EQ((*p.Achievements->Find(4))->TemplateId, 7); }},
        {"a record put for a new key is decoded before it is announced", {},
         DeltaWriter().Map(9, MapDelta().Put(6, DeltaWriter().Int32(1, 8))), {"AchievementsAdd 6 record"},
         [](const GDPlayer& p) { EXPECT_EQ((*p.Achievements->Find(6))->TemplateId, 8); }},
        {"a nested record on a null field is made, decoded, then announced", {}, DeltaWriter().Record(12, DeltaWriter().Int32(1, 4)),
         {"ParkingMapChanged record"}, [](const GDPlayer& p) { EXPECT_EQ(p.ParkingMap->MapTemplateId, 4); }},
        {"a nested record on a set field is patched in place, the owner silent",
         DeltaWriter().Record(12, DeltaWriter().Int32(1, 4).Bool(5, true)), DeltaWriter().Record(12, DeltaWriter().Int32(1, 6)),
         {"MapTemplateId 6"},
         [](const GDPlayer& p) {
             // Locked was set by the setup and is absent from the delta, so it shows that the
             // record was patched rather than rebuilt. The player's own event would have added a
             // ParkingMapChanged line.
             EXPECT_EQ(p.ParkingMap->MapTemplateId, 6);
             EXPECT_TRUE(p.ParkingMap->Locked);
         }},
        {"length 0 on a null record changes nothing", {}, DeltaWriter().NullRecord(21), {},
         [](const GDPlayer& p) { EXPECT_FALSE(p.CarAtlas); }},
        {"length 0 on a set record nulls it with one event", DeltaWriter().Record(21, DeltaWriter().Int32(3, 2)),
         DeltaWriter().NullRecord(21), {"CarAtlasChanged null"}, [](const GDPlayer& p) { EXPECT_FALSE(p.CarAtlas); }},
        {"unknown field numbers are skipped", {},
         DeltaWriter().Int32(1, 77).Int64(2, 5).String(99, "x").Map(4000, MapDelta().Put(1, 1)), {"Gold 5"},
         [](const GDPlayer& p) { EXPECT_EQ(p.Gold, 5); }},
        {"a repeated value still raises its event", DeltaWriter().Int64(2, 5), DeltaWriter().Int64(2, 5), {"Gold 5"}, {}},
        {"a field given twice is applied twice", {}, DeltaWriter().Int64(2, 1).Int64(2, 2), {"Gold 1", "Gold 2"},
         [](const GDPlayer& p) { EXPECT_EQ(p.Gold, 2); }},
        {"an update of one field leaves the others",
         DeltaWriter().Int64(3, 9).Map(5, MapDelta().Put("c1", A)).Record(12, DeltaWriter().Int32(1, 4)),
         DeltaWriter().Int64(2, 100), {"Gold 100"},
         [](const GDPlayer& p) {
             // A delta lists changes, not a full state: a field left out keeps its value, be it a
             // number, a map or a record.
             EXPECT_EQ(p.Diamond, 9);
             EXPECT_EQ(p.Cars->size(), 1u);
             EXPECT_EQ(p.ParkingMap->MapTemplateId, 4);
         }},
    };
}

TEST(MergeRules, DeltasMergeAndRaiseTheirEvents)
{
    for (const auto& c : Cases()) {
        // A new player for each case keeps state and listeners from leaking into the next one.
        Watched w;
        w.Apply(c.setup);
        // Holding the pointer keeps the old record alive, so a replacement cannot land at the same
        // address and pass the identity check below by chance.
        const auto parkingBefore = w.player->ParkingMap;
        std::shared_ptr<GDAchievement> achievementBefore;
        // The map is null until a delta creates it, and key 3 may be absent, so both are tested
        // before the value is read. A null value leaves the pointer empty and the later check is
        // skipped.
        if (w.player->Achievements && w.player->Achievements->Find(3)) achievementBefore = *w.player->Achievements->Find(3);
        // Clears the lines of the setup but keeps the listeners it attached, which the in-place
        // cases depend on.
        w.log.clear();
        w.Apply(c.delta);
        EXPECT_EQ(w.log, c.events) << c.rule;
        if (c.check) {
            // The checks are shared lambdas without the rule's name, so the trace adds it to
            // whatever fails inside them.
            SCOPED_TRACE(c.rule);
            c.check(*w.player);
        }
        // Patches in place keep the very objects screens may hold.
        if (parkingBefore && w.player->ParkingMap) {
            EXPECT_EQ(parkingBefore, w.player->ParkingMap) << c.rule;
        }
        // Identity matters where the delta left the entry present. A new object with equal fields
        // would cut off listeners and pointers held from before.
        if (achievementBefore && w.player->Achievements->Find(3)) {
            EXPECT_EQ(achievementBefore, *w.player->Achievements->Find(3)) << c.rule;
        }
    }
}

TEST(MergeRules, RemovedRecordLivesOnWhileHeld)
{
    Watched w;
    w.Apply(DeltaWriter().Map(9, MapDelta().Put(3, DeltaWriter().Int32(1, 11))));
    // This copies the shared pointer. A reference into the map would dangle once the entry is
    // removed.
    const auto held = *w.player->Achievements->Find(3);
    w.Apply(DeltaWriter().Map(9, MapDelta().Remove(3)));
    EXPECT_FALSE(w.player->Achievements->Contains(3));
    EXPECT_EQ(held->TemplateId, 11);
}

TEST(MergeRules, FieldsBeforeAFaultKeepTheirNewValues)
{
    Watched w;
    DeltaWriter delta;
    // 1B 00 is field 3 with wire type 3 (3 * 8 + 3 = 27), which calls for eight bytes, and just
    // one follows.
    delta.Int64(2, 42).Raw(std::vector<uint8_t>{0x1B, 0x00, 0x01});  // Diamond as int64 cut short
    EXPECT_THROW(w.Apply(delta), Orvan::CodecException);
    // Fields are applied as they are read and not rolled back, so Gold keeps 42 after the throw
    // while the field at fault stays at its old value. A caller that catches the error holds a
    // partly updated entity.
    EXPECT_EQ(w.player->Gold, 42);
    EXPECT_EQ(w.player->Diamond, 0);
}

}  // namespace
