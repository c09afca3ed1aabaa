/*
 * Resolves text keys against two maps, filled together by InitJson, and expands written line
 * breaks on each lookup. A key without text comes back as its own text.
 */
#include "data/config/StringConfDataProvider.h"

#include "data/config/ProviderSupport.h"

std::unique_ptr<StringConfDataProvider> StringConfDataProvider::m_Manager;

namespace {

template <typename Row>
ConfigMap<std::string, std::shared_ptr<Row>> KeepRows(const ConfigMap<std::string, std::shared_ptr<Row>>& rows)
{
    ConfigMap<std::string, std::shared_ptr<Row>> kept;
    kept.reserve(rows.size());
    for (const auto& [key, row] : rows) {
        if (row) {
            // Keyed by the row's own Id, not by the key it had in the incoming map.
            kept.insert(row->Id, row);
        }
    }
    return kept;
}

// The table writes a line break as the two characters '\' 'n'.
std::string WithLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test leaves a backslash at the very end as it is. The four characters a, \,
        // n, b become three: a, a line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

StringConfDataProvider& StringConfDataProvider::GetInstance()
{
    return ProviderInstance(m_Manager);
}

void StringConfDataProvider::InitJson(const ConfigMap<std::string, std::shared_ptr<StringConfigItem>>& dic,
                                      const ConfigMap<std::string, std::shared_ptr<StringConfig>>& dic2)
{
    auto first = KeepRows(dic);
    auto second = KeepRows(dic2);
    _Dic = std::move(first);
    _Dic2 = std::move(second);
}

std::string StringConfDataProvider::GetValue(std::string_view key, CommonEnum::LanguageUIType) const
{
    std::string_view text;
    // Finding the key here settles the source: an empty text in _Dic does not fall through to
    // _Dic2.
    if (const auto* item = _Dic.find(key)) {
        text = (*item)->Chinese;
    } else if (const auto* row = _Dic2.find(key)) {
        text = (*row)->Chinese;
    }
    return WithLineBreaks(text.empty() ? key : text);
}
