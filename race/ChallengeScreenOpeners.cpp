/*
 * Opens the two challenge screens through functions that can be installed at run time, so callers
 * need not know the screen classes.
 */
#include "race/ChallengeScreenOpeners.h"

#include "app/GameApplication.h"
#include "race/RacePanelOpeners.h"
#include "ui/framework/GUIManager.h"

namespace {

template <typename Data>
bool Open(const std::function<bool(GameApplication*, std::shared_ptr<Data>)>& opener, GameApplication* game,
          const char* name, std::shared_ptr<Data> data)
{
    // Null show data becomes a default object, so openers and panels receive a real one.
    if (!data) {
        data = std::make_shared<Data>();
    }
    if (opener) {
        return opener(game, std::move(data));
    }
    // Without a game or GUI manager the answer is false; an installed opener gets the game pointer
    // unchecked.
    return game && game->guiManager &&
           game->guiManager->PushPanel<RaceShowDataPanel<Data>>(name, std::move(data)) != nullptr;
}

}  // namespace

ChallengeScreenOpeners& ChallengeScreenOpeners::Instance()
{
    static ChallengeScreenOpeners openers;
    return openers;
}

bool ChallengeScreenOpeners::OpenChallenge(GameApplication* game, std::shared_ptr<UIChallengeData> data) const
{
    return Open(challenge, game, "UIChallenge", std::move(data));
}

bool ChallengeScreenOpeners::OpenChallengeRace(GameApplication* game, std::shared_ptr<UIChallengeRaceData> data) const
{
    return Open(challengeRace, game, "UIChallengeRace", std::move(data));
}
