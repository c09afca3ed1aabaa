/*
 * Resolves a buff id and level into display text and a strength. The row is looked up once, in the
 * constructor, so BuffDataProvider must be filled before a BuffInfo is made. GetDesc builds on
 * GetValue.
 */
#include "data/config/BuffInfo.h"

#include "data/config/BuffDataProvider.h"
#include "data/config/ConfigDataTool.h"
#include "data/config/TextFormat.h"

BuffInfo::BuffInfo(int32_t id, int32_t lv) : Id(id), Lv(lv), Data(BuffDataProvider::GetInstance().GetDataById(id))
{
}

std::string BuffInfo::GetName() const
{
    return NameOrEmpty(Data);
}

std::string BuffInfo::GetDesc() const
{
    if (!Data) {
        return {};
    }
    return TextFormat::Format(Data->GetDesc(), BuffValueText(GetValue()));
}

std::string BuffInfo::GetIcon() const
{
    return Data ? Data->Icon : std::string();
}

BuffValue BuffInfo::GetValue() const
{
    if (!Data) {
        return int32_t{0};
    }
    int32_t v = 0;
    // Levels count from 1: with values 5, 10, 20, level 2 gives 10, while levels 0 and 4 give 0.
    if (Lv >= 1 && static_cast<size_t>(Lv) <= Data->Value.size()) {
        v = Data->Value[static_cast<size_t>(Lv) - 1];
    }
    if (Data->ValueType == "int32") {
        return v;
    }
    if (Data->ValueType == "float") {
        return ConfigDataTool::GetTwoFloat(static_cast<float>(v));
    }
    return int32_t{0};
}

std::string BuffValueText(const BuffValue& value)
{
    return std::visit([](auto v) { return TextFormat::ToText(v); }, value);
}
