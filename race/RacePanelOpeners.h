#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "race/RaceResultData.h"
#include "ui/framework/IPanel.h"

class GameApplication;

// How the race-end operations open the screens that follow a race. Each result screen
// installs its opener when it is built; until then the race opens a plain panel of that
// name (its template) holding the show data, so the result and its closing still flow
// through the serial task queue. Returns whether a panel opened.
struct RacePanelOpeners {
    std::function<bool(GameApplication*, std::shared_ptr<UIResultData>)> uiResult;
    std::function<bool(GameApplication*, std::shared_ptr<IUIEditStageResultData>)> editStageResult;
    std::function<bool(GameApplication*, std::shared_ptr<UIBianJiRaceLoseData>)> bianJiRaceLose;
    std::function<bool(GameApplication*, std::shared_ptr<UIBianJiLoseData>)> bianJiLose;

    static RacePanelOpeners& Instance();

    bool OpenResult(GameApplication* game, std::shared_ptr<UIResultData> data) const;
    bool OpenEditStageResult(GameApplication* game, std::shared_ptr<IUIEditStageResultData> data) const;
    bool OpenBianJiRaceLose(GameApplication* game, std::shared_ptr<UIBianJiRaceLoseData> data) const;
    bool OpenBianJiLose(GameApplication* game, std::shared_ptr<UIBianJiLoseData> data) const;
};

// What a plain panel runs when hidden: nothing, except for the race results, whose
// closedFun lets the serial task queue go on.
template <typename Data>
struct RaceShowDataClosed {
    static void Run(const Data&) {}
};
template <>
struct RaceShowDataClosed<UIResultData> {
    static void Run(const UIResultData& d)
    {
        if (d.closedFun) {
            auto closed = d.closedFun;
            closed();
        }
    }
};
template <>
struct RaceShowDataClosed<IUIEditStageResultData> {
    static void Run(const IUIEditStageResultData& d)
    {
        if (d.closedFun) {
            auto closed = d.closedFun;
            closed();
        }
    }
};

// The plain panel the openers fall back to: it keeps its show data and, when hidden, runs
// the data's closedFun where it has one.
template <typename Data>
class RaceShowDataPanel : public PanelController<Data> {
public:
    std::shared_ptr<Data> data;

    bool FullScene() const override { return false; }
    MaskType ShowMask() const override { return MaskType::NoMask; }
    std::string UIname() const override
    {
        const std::string& n = this->GetGameObject()->Name();  // "Panel<Name>"
        return n.size() > 7 && n.rfind("Panel<", 0) == 0 ? n.substr(6, n.size() - 7) : n;
    }
    void OnShow(GameApplication*, std::shared_ptr<Data> shown) override { data = std::move(shown); }
    void OnHide() override
    {
        if (data) {
            RaceShowDataClosed<Data>::Run(*data);
        }
    }
};
