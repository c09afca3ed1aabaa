/*
 * Opens the screens that follow a race, through an installed opener if there is one and otherwise
 * as a plain panel pushed by name. The four methods differ only in data type, panel name and
 * opener.
 */
#include "race/RacePanelOpeners.h"

#include "app/GameApplication.h"
#include "ui/framework/GUIManager.h"

namespace {

// Without a game or a GUI manager nothing is pushed and the result is false, as it is when
// PushPanel returns null.
template <typename Data>
bool OpenPlain(GameApplication* game, const char* name, std::shared_ptr<Data> data)
{
    if (!game || !game->guiManager) {
        return false;
    }
    return game->guiManager->PushPanel<RaceShowDataPanel<Data>>(name, std::move(data)) != nullptr;
}

}  // namespace

// Built on first use and shared, so an opener installed anywhere serves every later call.
RacePanelOpeners& RacePanelOpeners::Instance()
{
    static RacePanelOpeners openers;
    return openers;
}

// An installed opener has the last word: if it returns false, the plain panel is not tried.
bool RacePanelOpeners::OpenResult(GameApplication* game, std::shared_ptr<UIResultData> data) const
{
    return uiResult ? uiResult(game, std::move(data)) : OpenPlain(game, "UIResult", std::move(data));
}

bool RacePanelOpeners::OpenEditStageResult(GameApplication* game, std::shared_ptr<IUIEditStageResultData> data) const
{
    return editStageResult ? editStageResult(game, std::move(data))
                           : OpenPlain(game, "IUIEditStageResult", std::move(data));
}

bool RacePanelOpeners::OpenBianJiRaceLose(GameApplication* game, std::shared_ptr<UIBianJiRaceLoseData> data) const
{
    return bianJiRaceLose ? bianJiRaceLose(game, std::move(data)) : OpenPlain(game, "UIBianJiRaceLose", std::move(data));
}

bool RacePanelOpeners::OpenBianJiLose(GameApplication* game, std::shared_ptr<UIBianJiLoseData> data) const
{
    return bianJiLose ? bianJiLose(game, std::move(data)) : OpenPlain(game, "UIBianJiLose", std::move(data));
}
