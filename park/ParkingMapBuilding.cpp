/*
 * Collects the numbered children of a park map into lists and lookup tables, and adds slot
 * components where the map has none. Init clears each container before filling it, so a second
 * call replaces the earlier result. Car places and building slots treat gaps differently, which
 * decides how their lists may be indexed.
 */
#include "park/ParkingMapBuilding.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "park/BuildingSlot.h"

namespace {

engine::GameObject* Child(engine::Transform* parent, const std::string& name)
{
    engine::Transform* t = parent ? parent->Find(name) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}

}  // namespace

void ParkingMapBuilding::Init(int32_t commonCount, int32_t specialCount, int32_t goldCount, int32_t carCount)
{
    engine::Transform* root = GetTransform();
    const std::string& map = GetGameObject()->Name();
    gateETC = Child(root, "buildings_door/1/door");
    groundBox = Child(root, "GroundBox");

    auto places = [&](const char* group, std::vector<engine::Ref<engine::GameObject>>& out) {
        out.clear();
        engine::Transform* parent = root->Find(group);
        if (!parent) {
            return;
        }
        // Names start at 1 while the vector starts at 0, so place "3" lands at index 2.
        for (int32_t i = 1; i <= carCount; ++i) {
            // A missing place keeps its number as an empty entry: the i-th car still goes to
            // place i.
            engine::GameObject* place = Child(parent, std::to_string(i));
            if (!place) {
                engine::LogWarningF("park map {} has no place {}/{}; kept empty", map, group, i);
            }
            out.emplace_back(place);
        }
    };
    places("newCarPoint", newCarCarspots);
    places("carspots", carCarspots);

    auto slots = [&](const char* group, int32_t count, CommonEnum::BuildingType type,
                     std::map<int32_t, engine::Ref<BuildingSlot>>& dic, std::vector<engine::Ref<BuildingSlot>>& list,
                     bool quiet) {
        dic.clear();
        list.clear();
        // A count of zero or a missing group leaves both containers empty, without a log line.
        engine::Transform* parent = count > 0 ? root->Find(group) : nullptr;
        if (!parent) {
            return;
        }
        for (int32_t i = 1; i <= count; ++i) {
            engine::GameObject* slotObject = Child(parent, std::to_string(i));
            if (!slotObject) {
                if (!quiet) {
                    engine::LogWarningF("park map {} has no slot {}/{}; left out", map, group, i);
                }
                continue;
            }
            // A slot component already on the map object is reused; its number and type are
            // overwritten either way.
            auto* slot = slotObject->GetComponent<BuildingSlot>();
            if (!slot) {
                slot = slotObject->AddComponent<BuildingSlot>();
            }
            slot->caoId = i;
            slot->buildingType = type;
            // With three slots asked for and "2" missing, the table has keys 1 and 3 while the
            // list has indexes 0 and 1. Look a slot up by number in the table, not in the list.
            dic[i] = slot;
            list.emplace_back(slot);
        }
    };
    slots("buildings", commonCount, CommonEnum::BuildingType::Commom, buildingsDic, buildings, false);
    slots("buildings_teshu", specialCount, CommonEnum::BuildingType::Tehu, buildingTeShusDic, buildingsTeShu, false);
    // Gold slots are optional here: a missing one is left out quietly.
    slots("buildings_money", goldCount, CommonEnum::BuildingType::Money, buildingMoneysDic, buildingsMoney, true);
}
