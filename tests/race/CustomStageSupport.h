/*
 * Extends the race fixture so that tests can check what the player was told and what was reported.
 * SetUp takes over the tip sink and puts a recorder in front of the game's trace callback; both
 * append to lists that the query helpers read in order. The base SetUp has to run first, because
 * it provides the game whose callback is wrapped. The search code and the loaded map live in a
 * singleton, so they are cleared before and after a test.
 */
#pragma once

#include <any>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "ui/framework/GUIManager.h"
#include "app/ClientTools.h"
#include "app/GameDataManager.h"
#include "app/TimerManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "race/RegisterCustomStageTypes.h"
#include "race/IUIEditStageRacePanelController.h"
#include "tests/support/BoundPaths.h"
#include "tests/race/RaceGameFixture.h"
#include "ui/screens/PanelPath.h"

namespace race_test {

// The game against the emulator with the custom-stage screens installed, the tips and the
// trace events it reports kept in order.
class CustomStageFixture : public RaceGameFixture {
protected:
    struct Trace {
        std::string name;
        GameApplication::TraceProperties properties;
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // missing key and a value that is no string, such as the integer carId, both read as
        // empty.
        std::string Text(const std::string& key) const
        {
            const auto it = properties.find(key);
            const auto* s = it == properties.end() ? nullptr : std::any_cast<std::string>(&it->second);
            return s ? *s : std::string();
        }
    };

    void SetUp() override
    {
        RaceGameFixture::SetUp();
        ClientTools::ShowTipsSink = [this](const std::string& key) { tips.push_back(key); };
        // The previous callback is kept and called after recording, so reports still take their
        // usual way to the emulator.
        auto report = game->traceReport;
        game->traceReport = [this, report](const std::string& name, const GameApplication::TraceProperties& p) {
            traces.push_back({name, p});
            if (report) {
                report(name, p);
            }
        };
        // The steady clock never runs backwards, so time differences taken from it cannot turn
        // negative during a test.
        TimerManager::ServerTimeSource = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        GameDataManager::GetInstance().searchMaCode.clear();
        GameDataManager::GetInstance().GDEditorMap = nullptr;
    }
    void TearDown() override
    {
        TimerManager::ServerTimeSource = nullptr;
        GameDataManager::GetInstance().searchMaCode.clear();
        GameDataManager::GetInstance().GDEditorMap = nullptr;
    }

    // The results point into traces. A trace recorded later may move the elements, so read them
    // before stepping further or ask again.
    std::vector<const Trace*> Traced(const std::string& name) const
    {
        std::vector<const Trace*> out;
        for (const auto& t : traces) {
            if (t.name == name) {
                out.push_back(&t);
            }
        }
        return out;
    }
    int Tipped(const std::string& key) const { return static_cast<int>(std::count(tips.begin(), tips.end(), key)); }
    IUIEditStageRacePanelController* RaceScreen() const
    {
        return dynamic_cast<IUIEditStageRacePanelController*>(gui->GetPanel("IUIEditStageRacePanel"));
    }
    // Counts panels by name over the whole stack, which shows duplicates that looking up a single
    // panel would hide.
    int Opened(const std::string& name) const
    {
        int n = 0;
        for (const auto& p : gui->panelStack) {
            n += p && p->UIname() == name;
        }
        return n;
    }

    // Checks that every path a controller lists is below root with its component.
    static void ExpectPaths(engine::GameObject* root, std::span<const PanelPath> paths)
    {
        ExpectBoundPaths(root, paths, root ? root->Name() : std::string());
    }

    std::vector<std::string> tips;
    std::vector<Trace> traces;
};

}  // namespace race_test
