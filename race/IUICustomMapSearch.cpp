/*
 * Takes a stage code from text to a running race. Search checks the text and Retry skips that
 * check; both go to Send, which allows one request at a time per player. OnAnswer refuses a stage
 * that is empty or cannot be built, and Enter then replaces the current race and pushes the race
 * panel. The request in flight is remembered in the shared pendingFor_, which both reply handlers
 * reset.
 */
#include "race/IUICustomMapSearch.h"

#include <cctype>
#include <charconv>

#include "app/ClientTools.h"
#include "app/GameApplication.h"
#include "app/GameData.h"
#include "app/GameDataManager.h"
#include "app/RootModel.h"
#include "data/config/StaticConfig.h"
#include "data/entities/GDEditorMap.h"
#include "data/entities/GDPlayer.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "net/NetworkException.h"
#include "net/messages/RespLoadEditorMap.h"
#include "race/IUIEditStageRacePanelController.h"
#include "race/IUIEditStageScene.h"
#include "race/RaceModel.h"
#include "ui/framework/GUIManager.h"

namespace {

constexpr const char* NoSuchMap = "Error_NO_SUCH_MAP";

std::shared_ptr<GDPlayer> PlayerOf(GameApplication* game)
{
    return game && game->gameData ? game->gameData->Player() : nullptr;
}

int32_t SelectedCar(GameApplication* game)
{
    auto player = PlayerOf(game);
    // Without a player or car collection the id is 0.
    return player && player->CarAtlas ? player->CarAtlas->SelectedCarId : 0;
}

// Builds the entity form of the answer, which both the CanBuild check and the race panel take.
std::shared_ptr<GDEditorMap> RecordOf(const RespLoadEditorMap& answer)
{
    auto map = std::make_shared<GDEditorMap>();
    map->BaseId = answer.BaseId;
    map->Code = answer.Code;
    map->Items = answer.Items;
    map->CreatedAt = answer.CreatedAt;
    map->Name = answer.Name;
    return map;
}

}  // namespace

// Accepts a whole int32_t with blanks around it and one optional plus sign: " +42 " gives 42,
// while "12a", "+" and a number out of range are refused.
bool IUICustomMapSearch::ParseCode(const std::string& text, int32_t& number)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    // from_chars does not accept a leading plus, so it is skipped by hand. The sign check after it
    // stops "+-5" from being read as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && (text[begin] == '-' || text[begin] == '+')) {
            return false;
        }
    }
    if (begin == end) {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, number);
    // Both tests are needed: from_chars reports success for "12a" too, but stops at the "a".
    return ec == std::errc() && ptr == text.data() + end;
}

bool IUICustomMapSearch::Pending(GameApplication* game)
{
    auto player = PlayerOf(game);
    // The weak pointer is compared with the current player, so a request left over from a player
    // who is gone does not block a new one.
    return player && pendingFor_.lock() == player;
}

std::string IUICustomMapSearch::RejectionTip(std::exception_ptr ex)
{
    // Rethrowing is the way to learn the type held by an exception_ptr. A network error names its
    // own tip, while another exception or a null pointer gets the general one.
    try {
        if (ex) {
            std::rethrow_exception(ex);
        }
    } catch (const Orvan::NetworkException& e) {
        return "Error_" + e.Message();
    } catch (...) {
    }
    return "Txt_Tips_PleaseTryAgain";
}

bool IUICustomMapSearch::Search(GameApplication* game, const std::string& text, BeforeEntry beforeEntry)
{
    if (text.empty()) {
        ClientTools::ShowTips("IUIEditStageSearch_InputError");
        return false;
    }
    // The number only proves that the text is a code; the request carries the text itself.
    int32_t number = 0;
    if (!ParseCode(text, number)) {
        ClientTools::ShowTips(NoSuchMap);
        return false;
    }
    return Send(game, text, std::move(beforeEntry));
}

bool IUICustomMapSearch::Retry(GameApplication* game, const std::string& code, BeforeEntry beforeEntry)
{
    return Send(game, code, std::move(beforeEntry));
}

bool IUICustomMapSearch::Send(GameApplication* game, const std::string& code, BeforeEntry beforeEntry)
{
    auto player = PlayerOf(game);
    if (!player) {
        return false;
    }
    if (Pending(game)) {
        ClientTools::ShowTips("Txt_Tips_WaitServerMes");
        return false;
    }
    // Set before the request goes out, so a handler that runs at once finds the mark and clears
    // it.
    pendingFor_ = player;
    // The handlers hold the player weakly, so a request does not keep it alive, and an expired
    // sender tells them not to touch the raw game pointer.
    std::weak_ptr<GDPlayer> sender = player;
    player->RequestLoadEditorMap(code).Then(
        [game, code, sender, beforeEntry](const std::shared_ptr<RespLoadEditorMap>& answer) {
            // The game (and its player) went away while the request was out: nothing to show.
            if (sender.expired()) {
                return;
            }
            pendingFor_.reset();
            OnAnswer(game, answer, code, beforeEntry);
        },
        [sender](std::exception_ptr ex) {
            if (sender.expired()) {
                return;
            }
            pendingFor_.reset();
            ClientTools::ShowTips(RejectionTip(ex));
        });
    return true;
}

void IUICustomMapSearch::OnAnswer(GameApplication* game, const std::shared_ptr<RespLoadEditorMap>& answer,
                                  const std::string& code, const BeforeEntry& beforeEntry)
{
    // Each refusal also clears searchMaCode, so the code of an earlier stage does not stay behind.
    if (!answer || !answer->Items || answer->Items->empty()) {
        ClientTools::ShowTips(NoSuchMap);
        GameDataManager::GetInstance().searchMaCode.clear();
        return;
    }
    std::string why;
    // Tested before beforeEntry and Enter, so a stage that cannot be built leaves the current race
    // running.
    if (!IUIEditStageScene::CanBuild(game, *RecordOf(*answer), why)) {
        engine::LogWarningF("custom stage {}: refused, {}", code, why);
        ClientTools::ShowTips(NoSuchMap);
        GameDataManager::GetInstance().searchMaCode.clear();
        return;
    }
    // Stored before beforeEntry runs, so the callback already sees the new code.
    GameDataManager::GetInstance().searchMaCode = code;
    if (beforeEntry) {
        beforeEntry();
    }
    Enter(game, *answer, code);
}

bool IUICustomMapSearch::Enter(GameApplication* game, const RespLoadEditorMap& answer, const std::string& code)
{
    // Everything needed later is checked before EndRace, so a failure here leaves the current race
    // as it was.
    if (!game || !game->gameData || !game->gameData->Root || !game->guiManager || !game->staticConfig()) {
        return false;
    }
    RootModel& root = *game->gameData->Root;
    root.EndRace();
    auto map = RecordOf(answer);
    GameDataManager::GetInstance().GDEditorMap = map;
    const int32_t carId = SelectedCar(game);
    game->ReportTrace("join_customize",
                      {{"version", engine::Application::Version()}, {"mapCodeId", code}, {"carId", carId}});
    auto race = root.StartEditMapRace(game->staticConfig()->GetEditModelById(map->BaseId), carId);
    // A selected car without a usable row fails only after StartEditMapRace, so EndRace is called
    // again to drop the race just started.
    if (!race || !race->RaceCar || !race->RaceCar->BaseCar) {
        engine::LogErrorF("custom stage {}: the selected car {} has no row", code, carId);
        root.EndRace();
        ClientTools::ShowTips("Txt_Tips_PleaseTryAgain");
        return false;
    }
    auto data = std::make_shared<IUIEditStageRacePanelData>();
    data->GDEditorMap = map;
    // The result tells whether the panel was pushed; the race has already been started by then.
    return game->guiManager->PushPanel<IUIEditStageRacePanelController>("IUIEditStageRacePanel", data) != nullptr;
}
