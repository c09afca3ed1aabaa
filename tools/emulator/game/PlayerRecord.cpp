/*
 * Turns player records into the deltas the client mirrors. Delta compares two snapshots and writes
 * the fields that differ, handing plain maps to MapDiff and the car collection to AtlasDelta; Full
 * runs the same comparison against a default record and then adds the fields that must be sent
 * regardless. Nothing here keeps state, so a caller needs a copy of the record from before its
 * change to get a delta. Field numbers are the wire contract and must stay as the client reads
 * them.
 */
#include "tools/emulator/game/PlayerRecord.h"

#include "net/OrvanDeltaWriter.h"

namespace emulator {

namespace {

// Ends every address built here, so Address("GDCar", "7") gives "GDCar#7@GameSpace#1".
constexpr const char* Space = "@GameSpace#1";

std::string Address(const std::string& type, const std::string& id) { return type + "#" + id + Space; }

// Writes removals first, then entries that are new or hold another value. For example {1:5, 2:6}
// against {2:7, 3:8} removes 1 and puts 2 and 3. The result tells the caller whether to write the
// field at all, so an unchanged map costs nothing.
template <typename K, typename V, typename Put>
bool MapDiff(const std::map<K, V>& before, const std::map<K, V>& after, Orvan::MapDelta& out, Put put)
{
    bool changed = false;
    for (const auto& [key, value] : before) {
        if (!after.count(key)) {
            // The choice is made at compile time, so each key type only has to fit its own Remove
            // call.
            if constexpr (std::is_same_v<K, std::string>) {
                out.Remove(std::string_view(key));
            } else {
                out.Remove(key);
            }
            changed = true;
        }
    }
    for (const auto& [key, value] : after) {
        const auto it = before.find(key);
        if (it == before.end() || it->second != value) {
            put(out, key, value);
            changed = true;
        }
    }
    return changed;
}

// Only ever sets changed to true, so the caller has to pass it in as false.
Orvan::DeltaWriter AtlasDelta(const PlayerRecord& b, const PlayerRecord& a, bool& changed)
{
    Orvan::DeltaWriter atlas;
    Orvan::MapDelta unlocked, buy, power;
    if (MapDiff(b.unlockedCars, a.unlockedCars, unlocked, [](auto& m, int32_t k, bool v) { m.Put(k, v); })) {
        atlas.Map(1, unlocked);
        changed = true;
    }
    if (b.selectedCarId != a.selectedCarId) {
        atlas.Int32(3, a.selectedCarId);
        changed = true;
    }
    if (MapDiff(b.buyTimes, a.buyTimes, buy, [](auto& m, int32_t k, int32_t v) { m.Put(k, v); })) {
        atlas.Map(4, buy);
        changed = true;
    }
    if (MapDiff(b.actionPoints, a.actionPoints, power, [](auto& m, int32_t k, int32_t v) { m.Put(k, v); })) {
        atlas.Map(5, power);
        changed = true;
    }
    return atlas;
}

}  // namespace

// Looks in `cars` alone; a template owned only through `boxCars` gives the empty string.
std::string PlayerRecord::CarAddress(int32_t templateId) const
{
    const auto it = cars.find(templateId);
    return it == cars.end() ? std::string() : Address("GDCar", it->second);
}

Orvan::DeltaWriter PlayerRecord::CarEntity(const std::string& carId, int32_t templateId)
{
    return Orvan::DeltaWriter().String(0, carId).Int32(1, templateId).Int32(2, 1).Int64(6, 0);
}

// Uses the same field numbers as the shorter overload, which fixes the level at 1 and leaves out
// the skill fields 3 and 4.
Orvan::DeltaWriter PlayerRecord::CarEntity(const std::string& carId, int32_t templateId, const CarGrowth& growth)
{
    return Orvan::DeltaWriter()
        .String(0, carId)
        .Int32(1, templateId)
        .Int32(2, growth.level)
        .Int32(3, growth.skillId)
        .Int32(4, growth.skillLevel)
        .Int64(6, 0);
}

std::string PlayerRecord::CarAddressOf(const std::string& carId) { return Address("GDCar", carId); }

int32_t PlayerRecord::TemplateOf(const std::string& carId) const
{
    // `cars` is keyed by template, so finding an entity id means walking it; `boxCars` is keyed by
    // the id itself.
    for (const auto& [templateId, id] : cars) {
        if (id == carId) {
            return templateId;
        }
    }
    const auto box = boxCars.find(carId);
    return box == boxCars.end() ? 0 : box->second;
}

PlayerRecord::CarGrowth PlayerRecord::GrowthOf(const std::string& carId) const
{
    const auto it = carGrowth.find(carId);
    return it == carGrowth.end() ? CarGrowth{} : it->second;
}

// Resets changed itself, unlike the helpers it calls. The park, `carGrowth` and the box draw
// fields are not compared, so a change to those alone gives an empty body.
Orvan::DeltaWriter PlayerRecord::Delta(const PlayerRecord& b, const PlayerRecord& a, bool& changed)
{
    changed = false;
    Orvan::DeltaWriter d;
    if (b.gold != a.gold) {
        d.Int64(2, a.gold);
        changed = true;
    }
    if (b.diamond != a.diamond) {
        d.Int64(3, a.diamond);
        changed = true;
    }
    // `cars` and `boxCars` share the client's single car map, keyed by entity id rather than
    // template. MapDiff would use the template as key, so the entries are compared by hand: when
    // template 3 goes from car "a" to car "b", "a" is removed and "b" is put.
    Orvan::MapDelta cars;
    bool carsChanged = false;
    for (const auto& [templateId, carId] : b.cars) {
        const auto now = a.cars.find(templateId);
        if (now == a.cars.end() || now->second != carId) {
            cars.Remove(std::string_view(carId));
            carsChanged = true;
        }
    }
    for (const auto& [templateId, carId] : a.cars) {
        const auto was = b.cars.find(templateId);
        if (was == b.cars.end() || was->second != carId) {
            cars.Put(std::string_view(carId), std::string_view(a.CarAddress(templateId)));
            carsChanged = true;
        }
    }
    // Only the ids are compared, as the value sent is an address made from the id; another
    // template under the same id would send nothing.
    for (const auto& [carId, templateId] : b.boxCars) {
        if (!a.boxCars.count(carId)) {
            cars.Remove(std::string_view(carId));
            carsChanged = true;
        }
    }
    for (const auto& [carId, templateId] : a.boxCars) {
        if (!b.boxCars.count(carId)) {
            cars.Put(std::string_view(carId), std::string_view(CarAddressOf(carId)));
            carsChanged = true;
        }
    }
    if (carsChanged) {
        d.Map(5, cars);
        changed = true;
    }
    if (b.maxCompletedMapId != a.maxCompletedMapId) {
        d.Int32(6, a.maxCompletedMapId);
        changed = true;
    }
    if (b.carShopLevel != a.carShopLevel) {
        d.Int32(10, a.carShopLevel);
        changed = true;
    }
    if (b.parkingMapId != a.parkingMapId) {
        d.Int32(11, a.parkingMapId);
        changed = true;
    }
    Orvan::MapDelta saves;
    if (MapDiff(b.clientSaves, a.clientSaves, saves,
                [](auto& m, const std::string& k, const std::string& v) { m.Put(std::string_view(k), std::string_view(v)); })) {
        d.Map(13, saves);
        changed = true;
    }
    Orvan::MapDelta guides;
    // The value is a record that repeats the key as its field 1, as the best records below do too.
    if (MapDiff(b.guides, a.guides, guides, [](auto& m, int32_t k, bool v) {
            m.Put(k, Orvan::DeltaWriter().Int32(1, k).Bool(2, v));
        })) {
        d.Map(16, guides);
        changed = true;
    }
    if (b.authorized != a.authorized) {
        d.Bool(18, a.authorized);
        changed = true;
    }
    if (b.authorizedPlatform != a.authorizedPlatform) {
        d.Int32(19, a.authorizedPlatform);
        changed = true;
    }
    Orvan::MapDelta best;
    if (MapDiff(b.bestRecords, a.bestRecords, best, [](auto& m, int32_t k, const BestRecord& v) {
            m.Put(k, Orvan::DeltaWriter().Int32(1, k).Int32(2, v.carId).Int32(3, v.time));
        })) {
        d.Map(22, best);
        changed = true;
    }
    // A flag of its own keeps an unchanged collection from being written as an empty field 21.
    bool atlasChanged = false;
    const Orvan::DeltaWriter atlas = AtlasDelta(b, a, atlasChanged);
    if (atlasChanged) {
        d.Record(21, atlas);
        changed = true;
    }
    return d;
}

Orvan::DeltaWriter PlayerRecord::Full(const PlayerRecord& p)
{
    // Against a default record, Delta yields every map entry the player has, but skips scalars
    // still at their defaults, such as a shop level of 1.
    PlayerRecord empty;
    bool changed = false;
    Orvan::DeltaWriter d;
    d.String(0, p.id).String(4, p.userInfoAddress);
    d.Raw(Delta(empty, p, changed).Bytes());
    // Always present, even when at their defaults, so a re-login resets the mirror.
    d.Int64(2, p.gold).Int64(3, p.diamond).Int32(6, p.maxCompletedMapId).Int32(10, p.carShopLevel).Int32(11, p.parkingMapId);
    d.Bool(18, p.authorized).Int32(19, p.authorizedPlatform);
    // These addresses follow from the player's id alone, so the record does not store them.
    d.String(20, Address("GDRank", p.id))
        .String(23, Address("GDDynamicConfig", p.id))
        .String(24, Address("GDEditorMapList", p.id))
        .String(25, Address("GDAdControl", p.id));
    return d;
}

}  // namespace emulator
