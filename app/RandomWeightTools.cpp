/*
 * Draws one id from a list, with the chance of each set by its weight. Both GetRandomId overloads
 * empty the two shared maps, fill weightDict with id and weight, and leave the draw to Pick.
 * GetRandomCar runs the same draw and turns the winning id back into a car row.
 */
#include "app/RandomWeightTools.h"

#include <stdexcept>

#include "data/config/CarDataProvider.h"
#include "data/config/ItemNumData.h"
#include "engine/Random.h"

namespace {

void AddWeight(const std::string& id, int32_t weight)
{
    if (!RandomWeightTools::weightDict.insert(id, weight)) {
        throw std::invalid_argument("id " + id + " is listed twice for a weighted pick");
    }
}

}  // namespace

int32_t RandomWeightTools::GetRandomId(const std::vector<int32_t>& ids)
{
    weightDict.clear();
    weightSectionDict.clear();
    for (int32_t id : ids) {
        auto row = CarDataProvider::GetInstance().GetDataById(id);
        if (row && row->Weight > 0) {
            AddWeight(std::to_string(row->Id), row->Weight);
        }
    }
    return Pick();
}

std::shared_ptr<Cars> CarDataProvider::GetRandomCar(const std::vector<int32_t>& ids) const
{
    const int32_t id = RandomWeightTools::GetRandomId(ids);
    // Pick returns 0 when nothing could be drawn, so 0 cannot stand for a car here.
    return id != 0 ? GetDataById(id) : nullptr;
}

int32_t RandomWeightTools::GetRandomId(const std::vector<ItemNumData>& items)
{
    weightDict.clear();
    weightSectionDict.clear();
    for (const auto& item : items) {
        AddWeight(std::to_string(item.id), item.num);
    }
    return Pick();
}

int32_t RandomWeightTools::Pick()
{
    int64_t total = 0;
    for (const auto& [id, weight] : weightDict) {
        total += weight;
        // Each id is stored with the running total so far: weights 2 and 3 give sections 2 and 5.
        // A roll of 2 then picks the first id and a roll of 3 the second, as the first section not
        // below the roll wins.
        weightSectionDict.insert(id, static_cast<int32_t>(total));
    }
    if (weightDict.empty()) {
        return 0;
    }
    // The roll runs from 0 to the total inclusive, so the first entry wins one roll more
    // than its weight: the game's draws have always been made this way.
    int roll = engine::Random::Current().Range(0, static_cast<int>(total) + 1);
    for (const auto& [id, section] : weightSectionDict) {
        if (section >= roll) {
            return std::stoi(id);
        }
    }
    return 0;
}
