#pragma once

#include <map>
#include <string>
#include <vector>

#include "race/EventPart.h"

// The store of a robot drive's input events, written out as one JSON file.
class RobotManager {
public:
    static RobotManager& GetInstance();

    std::vector<EventPart> list;
    std::string DATA_FILE_PATH;
    std::map<std::string, RobotData> dataDic;

    void AddEventPart(const EventPart& part) { list.push_back(part); }
    // Writes {PlayerGuid, Events} to "ResourcesDynamic/Conf/RobotData.json" in the
    // application's data folder, making its folders when missing and replacing the file whole
    // (a temporary file renamed over it). An empty list writes nothing.
    void saveRobotData(const std::string& guid, const std::vector<EventPart>& events);
};
