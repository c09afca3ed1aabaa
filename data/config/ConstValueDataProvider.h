#pragma once

#include <memory>

#include "data/config/ConfigRows.h"

// Holds the game constants: the BaseConfig object of the configuration file (the same object
// as StaticConfig::BaseConfig). Null until the configuration is loaded.
class ConstValueDataProvider {
public:
    static std::unique_ptr<ConstValueDataProvider> m_Manager;
    static ConstValueDataProvider& GetInstance();

    std::shared_ptr<::BaseConfig> _BaseConfig;

    void InitJson(std::shared_ptr<::BaseConfig> json) { _BaseConfig = std::move(json); }
    const std::shared_ptr<::BaseConfig>& BaseConfig() const { return _BaseConfig; }
};
