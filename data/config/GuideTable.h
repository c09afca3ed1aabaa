#pragma once

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "data/config/ConfigEnums.h"
#include "data/config/ProviderSupport.h"

// The tutorial steps of one overlay by id and per function type, in table order. The older
// overlay (Guide rows) and the newer one (NewGuide rows) index their steps the same way.
template <typename Row>
class GuideTable {
public:
    IdMap<Row> datas;
    ConfigMap<int32_t, RowList<Row>> typeDatas;

    void InitJson(const IdMap<Row>& map)
    {
        ConfigMap<int32_t, RowList<Row>> types;
        for (const auto& [id, row] : map) {
            if (row) {
                AppendToList(types, row->FunType, row);
            }
        }
        datas = map;
        typeDatas = std::move(types);
    }

    std::shared_ptr<Row> GetGuideData(int32_t id) const { return datas.Get(id); }

    // The provider's own list of the steps of a function type, or null when it has none.
    const RowList<Row>* GetGuidesByFuncType(int32_t funcType) const { return typeDatas.find(funcType); }

    std::shared_ptr<Row> GetFristGuideByFuncTyps(int32_t funcType) const
    {
        const auto* steps = GetGuidesByFuncType(funcType);
        return steps && !steps->empty() ? steps->front() : nullptr;
    }

    // The last step of a function type, which must have steps (std::out_of_range otherwise).
    std::shared_ptr<Row> GetEndGuideByFuncTyps(int32_t funcType) const
    {
        const auto* steps = GetGuidesByFuncType(funcType);
        if (!steps || steps->empty()) {
            throw std::out_of_range(fmt::format("tutorial function type {} has no steps", funcType));
        }
        return steps->back();
    }

    // The first stage-tutorial step (function type Map) of a stage, or null.
    std::shared_ptr<Row> GetFristGuideByMapId(int32_t mapId) const
    {
        const auto* steps = GetGuidesByFuncType(static_cast<int32_t>(GuideFuncType::Map));
        if (steps) {
            for (const auto& row : *steps) {
                if (row->MapId == mapId) {
                    return row;
                }
            }
        }
        return nullptr;
    }

    // The first step of the whole table for a stage and an in-race moment, or null.
    std::shared_ptr<Row> GetGuideDataByMapIdAndTriggerCondition(int32_t id, GuideConditionType type) const
    {
        for (const auto& [key, row] : datas) {
            if (row && row->MapId == id && row->TriggerCondition == static_cast<int32_t>(type)) {
                return row;
            }
        }
        return nullptr;
    }
};
