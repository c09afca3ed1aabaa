#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tools/emulator/GameServerEmulator.h"

namespace emulator {

// The shared custom stages: a few sample stages read from custom_stages.json beside this
// file (built into the emulator). At login a player gets the list entity at its
// EditorMapList address, one row per stage in the file's map order; ".LoadEditorMap" finds
// a stage by its code read as a number (" 42" finds 42) and answers its name, base scene,
// code, items in the file's order and creation time; an unknown code gets an answer without
// items.
class CustomStageLogic {
public:
    struct Item {
        std::string id;
        int32_t templateId = 0;
        float position[3] = {0, 0, 0};
        float rotation[3] = {0, 0, 0};
    };
    struct Stage {
        int32_t key = 0;  // the list entity's map key
        int32_t index = 0;
        std::string code;
        std::string name;
        std::string author;
        int32_t hot = 0;
        int32_t baseId = 0;
        int64_t createdAt = 0;
        std::vector<Item> items;
    };

    // The built-in samples; throws std::runtime_error when they cannot be read.
    CustomStageLogic();
    explicit CustomStageLogic(std::vector<Stage> stages) : stages_(std::move(stages)) {}

    // Reads the sample file's text; throws std::runtime_error naming what is wrong.
    static std::vector<Stage> Parse(const std::string& json);
    static std::string ListAddress(const std::string& playerId);

    void Install(RouteTable& routes);
    // The list entity a login sends before its answer.
    void SendLogin(RequestContext& c, const std::string& playerId) const;

    // Test hooks: the stages as they are now, and taking one away (later loads of its code
    // get no items; the lists already sent keep their row).
    std::vector<Stage> Stages() const;
    bool Remove(const std::string& code);
    // Adds a stage, or replaces the one with the same code.
    void Put(Stage stage);

    // The stage a code names: parsed as a 32-bit number with blanks around it allowed.
    static bool CodeNumber(const std::string& text, int32_t& number);

private:
    RouteReply Load(RequestContext& c) const;

    mutable std::mutex mutex_;
    std::vector<Stage> stages_;
};

}  // namespace emulator
