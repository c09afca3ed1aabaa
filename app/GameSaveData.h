#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class RootModel;

// The local save record: which application version was last started, and when it was
// first started. Stored as {"LoadTime": seconds, "localVersion": text}.
struct GameSaveData {
    int32_t LoadTime = 0;
    std::string localVersion;

    GameSaveData() = default;
    explicit GameSaveData(const RootModel& root);

    std::string ToJson() const;
    // Maps the members by name: absent ones keep their defaults, unknown ones are ignored.
    // Text that holds no record ("", "null") gives none; anything that is not a record of
    // these members throws std::runtime_error.
    static std::optional<GameSaveData> FromJson(std::string_view text);
};
