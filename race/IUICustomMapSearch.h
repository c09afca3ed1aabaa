#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class GameApplication;
class GDEditorMap;
class GDPlayer;
class RespLoadEditorMap;

// Loading a custom stage by its code and starting its race, shared by the list's search
// button, a tapped row, the search dialog and the result screen's retry. One load request
// is in flight at a time: a search while one is pending shows "Txt_Tips_WaitServerMes" and
// sends nothing, so two race screens never stack over one race and no answer reaches a
// screen that has closed. A stage that cannot be driven here (no start or target marker,
// no base scene) is refused like a code without items.
class IUICustomMapSearch {
public:
    // Runs before the race starts, once the answer holds a stage that can be driven (the
    // search dialog closes itself, the retry closes the result and the old race screen).
    using BeforeEntry = std::function<void()>;

    // Checks the text, sends the load request with the text exactly as typed and, on a
    // stage, runs the entry steps. Returns whether a request was sent.
    static bool Search(GameApplication* game, const std::string& text, BeforeEntry beforeEntry = nullptr);
    // The result screen's retry: the code of the stage just driven, no text checks.
    static bool Retry(GameApplication* game, const std::string& code, BeforeEntry beforeEntry);

    // The standard integer parse: blanks around and a leading sign allowed.
    static bool ParseCode(const std::string& text, int32_t& number);
    // Whether a load request of this game's player is in flight.
    static bool Pending(GameApplication* game);
    // The tip of a rejected request: "Error_" and the server's text, else "Txt_Tips_PleaseTryAgain".
    static std::string RejectionTip(std::exception_ptr ex);
    // Entry steps from the stored stage on: builds the client's record, reports
    // "join_customize", starts the race and opens "IUIEditStageRacePanel".
    static bool Enter(GameApplication* game, const RespLoadEditorMap& answer, const std::string& code);

private:
    static bool Send(GameApplication* game, const std::string& code, BeforeEntry beforeEntry);
    static void OnAnswer(GameApplication* game, const std::shared_ptr<RespLoadEditorMap>& answer, const std::string& code,
                         const BeforeEntry& beforeEntry);
    static inline std::weak_ptr<GDPlayer> pendingFor_;
};
