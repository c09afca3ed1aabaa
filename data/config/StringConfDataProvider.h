#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/config/ConfigEnums.h"
#include "data/config/ConfigMap.h"
#include "data/config/ConfigRows.h"

// The string table: the display text of a key. Every visible text goes through GetValue.
class StringConfDataProvider {
public:
    static std::unique_ptr<StringConfDataProvider> m_Manager;
    static StringConfDataProvider& GetInstance();

    ConfigMap<std::string, std::shared_ptr<StringConfigItem>> _Dic;
    ConfigMap<std::string, std::shared_ptr<StringConfig>> _Dic2;

    // Installs both parts of the table; null rows are skipped and the first row of a key wins.
    void InitJson(const ConfigMap<std::string, std::shared_ptr<StringConfigItem>>& dic,
                  const ConfigMap<std::string, std::shared_ptr<StringConfig>>& dic2);

    // The Chinese text of the key, from StringConfigItem first and StringConfig only when the
    // first part lacks the key; the key itself when that text is empty. Every backslash
    // followed by 'n' becomes a line break. The language does not change the answer.
    std::string GetValue(std::string_view key, CommonEnum::LanguageUIType type = CommonEnum::LanguageUIType::Chinese) const;
};
