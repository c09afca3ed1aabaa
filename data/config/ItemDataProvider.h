#pragma once

#include <memory>
#include <string>

#include "data/config/ConfigRows.h"
#include "data/config/ProviderSupport.h"

// The items (Item; 10001 gold, 10002 diamond), by id.
class ItemDataProvider {
public:
    static std::unique_ptr<ItemDataProvider> Manager;
    static ItemDataProvider& GetInstance();

    IdMap<Item> _Datas;

    void InitJson(const IdMap<Item>& map);
    std::shared_ptr<Item> GetDataById(int32_t id) const;
    // The item's icon sprite name, or the empty text.
    std::string GetIcon(int32_t id) const;
    // The item's Name as the table holds it (items are not looked up in the string table), or
    // the empty text.
    std::string GetName(int32_t id) const;
};
