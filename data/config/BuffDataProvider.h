#pragma once

#include <memory>
#include <string>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The buffs (Buff), by id.
class BuffDataProvider {
public:
    static std::unique_ptr<BuffDataProvider> m_Manager;
    static BuffDataProvider& GetInstance();

    IdMap<Buff> _Datas;

    void InitJson(const IdMap<Buff>& map);
    std::shared_ptr<Buff> GetDataById(int32_t id) const;
    // The buff's display name, or the empty text.
    std::string GetNameById(int32_t id) const;
};
