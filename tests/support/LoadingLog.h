#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "app/LoadingManager.h"

namespace carspot_test {

// Records what the loading hub is sent, as (kind, text payload or "") pairs, while it lives.
class LoadingLog {
public:
    LoadingLog()
    {
        token_ = LoadingManager::GetInstance().AddChangeFunc([this](int kind, const std::any& payload) {
            const auto* text = std::any_cast<std::string>(&payload);
            events.emplace_back(kind, text ? *text : std::string());
        });
    }
    ~LoadingLog() { LoadingManager::GetInstance().RemoveChangeFunc(token_); }
    LoadingLog(const LoadingLog&) = delete;
    LoadingLog& operator=(const LoadingLog&) = delete;

    std::vector<std::pair<int, std::string>> events;

private:
    ChangeHub<int>::Token token_;
};

}  // namespace carspot_test
