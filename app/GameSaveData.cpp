/*
 * Converts the save record to JSON text and back, with the root model as the source of a new
 * record. ToJson writes what FromJson reads, and FromJson keeps "no record" (an empty optional)
 * apart from "damaged record" (an exception).
 */
#include "app/GameSaveData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/RootModel.h"

GameSaveData::GameSaveData(const RootModel& root) : LoadTime(root.LoadTime), localVersion(root.localVersion) {}

std::string GameSaveData::ToJson() const
{
    // Member order matters to anyone reading the stored text: LoadTime first.
    nlohmann::ordered_json doc;
    doc["LoadTime"] = LoadTime;
    doc["localVersion"] = localVersion;
    // With replace, invalid UTF-8 in localVersion becomes a replacement character; the default
    // handler would throw.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<GameSaveData> GameSaveData::FromJson(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::nullopt;
    }
    // Passing false turns a parse error into a discarded value, which becomes the runtime_error
    // below.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        throw std::runtime_error("local save is not valid JSON");
    }
    if (doc.is_null()) {
        return std::nullopt;
    }
    if (!doc.is_object()) {
        throw std::runtime_error("local save is not a JSON object");
    }
    GameSaveData record;
    if (auto it = doc.find("LoadTime"); it != doc.end()) {
        // Unsigned values are compared as uint64_t first, since a huge one would wrap in int64_t.
        // For example, 3000000000 is refused, and so is 1.0, a float.
        if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > INT32_MAX) ||
            (!it->is_number_unsigned() && (it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX))) {
            throw std::runtime_error("local save LoadTime is not an int");
        }
        record.LoadTime = static_cast<int32_t>(it->get<int64_t>());
    }
    if (auto it = doc.find("localVersion"); it != doc.end()) {
        if (it->is_null()) {
            record.localVersion.clear();
        } else if (it->is_string()) {
            record.localVersion = it->get<std::string>();
        } else {
            throw std::runtime_error("local save localVersion is not a string");
        }
    }
    return record;
}
