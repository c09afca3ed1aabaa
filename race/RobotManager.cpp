/*
 * Turns a list of input events into one JSON document and brings it to disk through a temporary
 * file and a rename, so a failed write leaves the former recording in place. saveRobotData works
 * on the events it is given, not on the instance's own list, and of the shared instance it changes
 * just the stored path.
 */
#include "race/RobotManager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Application.h"

RobotManager& RobotManager::GetInstance()
{
    static RobotManager manager;
    return manager;
}

void RobotManager::saveRobotData(const std::string& guid, const std::vector<EventPart>& events)
{
    if (events.empty()) {
        return;
    }
    const std::filesystem::path file = engine::Application::DataFolder() / "ResourcesDynamic" / "Conf" / "RobotData.json";
    DATA_FILE_PATH = file.string();
    nlohmann::ordered_json doc;
    doc["PlayerGuid"] = guid;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EventPart& e : events) {
        nlohmann::ordered_json item;
        item["UpdateCount"] = e.UpdateCount;
        item["EnentType"] = e.EnentType;
        item["name"] = e.name;
        item["Value"] = e.Value;
        list.push_back(std::move(item));
    }
    doc["Events"] = std::move(list);
    // Invalid UTF-8 in a value is replaced rather than refusing the whole recording.
    const std::string text = doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);

    std::filesystem::create_directories(file.parent_path());
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename, since Windows normally refuses
        // to rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out errors of buffered output, such as a full disk, in time for
        // the check.
        out.flush();
        if (!out) {
            // With an error_code, a failed removal cannot throw and hide the write error.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write the robot recording " + file.string());
        }
    }
    std::filesystem::rename(temporary, file);
}
