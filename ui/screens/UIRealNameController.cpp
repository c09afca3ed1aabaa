/*
 * Checks a player's name and 18-character identity number before letting them into the game.
 * OnSubmit rejects malformed input and computes the age locally; players under 18 get a notice
 * that leads to quitting, and adults go on to Verify, which asks the verification service. On
 * success the result is saved, the panel closes and the caller's continuation runs. Refused pairs
 * are remembered, so the same entry is not sent again.
 */
#include "ui/screens/UIRealNameController.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "app/GameDataManager.h"
#include "app/PlayerPrefsManager.h"
#include "data/config/StringConfDataProvider.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "ui/framework/GUIManager.h"
#include "ui/screens/UIConfirmController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UITools.h"

namespace {

// Century years count only when divisible by 400: 1900 is not a leap year, 2000 is.
bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table directly; CalculateAge checks that before
    // calling.
    return m == 2 && Leap(y) ? 29 : days[m - 1];
}

// Accepts digits only, so a sign or a space gives no value. Empty text gives 0. The sum is not
// checked for overflow, so keep inputs short; the callers pass two or four characters.
std::optional<int> Digits(std::string_view s)
{
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
UIRealNameController::Date CivilFromDays(long long z)
{
    // Moves the origin to 1 March of year 0, which puts the leap day at the end of each counted
    // year. Day 0 becomes 719468: era 4, year 369 of that era, day 306 of the March-based year,
    // which comes out as 1 January 1970.
    z += 719468;
    // Integer division cuts toward zero, so negative days are shifted first to round down to the
    // earlier 400-year era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months are counted from March, so 10 and 11 are January and February and belong to the next
    // calendar year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

std::string Tip(const std::string& text) { return text; }

}  // namespace

std::string& UIRealNameController::VerificationUrl()
{
    // The environment is read once, on the first call; an unset or empty variable selects the
    // default. Callers get a reference and can replace the address.
    static std::string url = [] {
        const char* v = std::getenv("CARSPOT_VERIFICATION_URL");
        return std::string(v && *v ? v : "https://verify.carspot.example");
    }();
    return url;
}

UIRealNameController::Date UIRealNameController::Today()
{
    const auto& clock = engine::Clock::Current();
    const std::int64_t utc = clock.UtcMilliseconds();
    const std::int64_t local = utc + static_cast<std::int64_t>(clock.LocalOffsetSeconds(utc)) * 1000;
    // Rounds down for times before 1970 as well: -1 ms gives day -1, not day 0.
    const long long days = local >= 0 ? local / 86400000 : (local - 86399999) / 86400000;
    return CivilFromDays(days);
}

std::optional<int> UIRealNameController::CalculateAge(std::string_view id) { return CalculateAge(id, Today()); }

std::optional<int> UIRealNameController::CalculateAge(std::string_view id, Date today)
{
    if (id.size() != 18) {
        // A wrong length gives age 0, while an impossible date gives no value. OnSubmit tests the
        // length itself, so it only has to handle the second case.
        return 0;
    }
    const auto year = Digits(id.substr(6, 4));
    const auto month = Digits(id.substr(10, 2));
    const auto day = Digits(id.substr(12, 2));
    // The order matters: the values are read only once they exist, and DaysIn is called only with
    // a valid month.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month)) {
        return std::nullopt;
    }
    int age = today.year - *year;
    // Takes off a year until the birthday is reached. Born on 15 June 2000, a person is 17 on 14
    // June 2018 and 18 the day after.
    if (today.month < *month || (today.month == *month && today.day < *day)) {
        --age;
    }
    return age;
}

void UIRealNameController::Awake()
{
    engine::GameObject* root = GetGameObject();
    UITools::onAddClick(UITools::GetButton(root, Paths[2]), [this] { OnSubmit(); });
    UITools::onAddClick(UITools::GetButton(root, Paths[3]), [this] { OnClosed(); });
}

void UIRealNameController::OnShow(GameApplication* g, std::shared_ptr<UIRealNameData> d)
{
    UITools::setLabelText(UITools::GetText(GetGameObject(), Paths[4]),
                          StringConfDataProvider::GetInstance().GetValue("Txt_IUIIdCard_Desc"));
    // The description is set in any case, but game and data are replaced only together.
    if (g && d) {
        game = g;
        data = std::move(d);
    }
}

void UIRealNameController::OnSubmit()
{
    // One verification at a time: a second press would pass the check twice and open the
    // main menu twice.
    if (verifying_ || !game || !game->guiManager) {
        return;
    }
    GUIManager& gui = *game->guiManager;
    auto* nameInput = UITools::GetInputField(GetGameObject(), Paths[0]);
    auto* cardInput = UITools::GetInputField(GetGameObject(), Paths[1]);
    const std::string name = nameInput ? nameInput->text() : std::string();
    const std::string card = cardInput ? cardInput->text() : std::string();
    if (name.empty() || card.empty() || card.size() != 18) {
        gui.ShowTips(Tip(InputErrorTip), false);
        return;
    }
    const auto age = CalculateAge(card);
    if (!age) {
        gui.ShowTips(Tip(InputErrorTip), false);
        return;
    }
    // Only an age of 18 or more leads to a request; for younger players nothing is sent.
    if (*age > 17) {
        StartCoroutine(Verify(name, card));
        return;
    }
    auto confirm = std::make_shared<UIConfirmData>(MinorNotice, [this] { Quit(); });
    confirm->isShowTwoBtns = false;
    confirm->hideClose = true;
    gui.PushPanel<UIConfirmController>("UIConfirm", confirm);
}

// Takes the strings by value because the coroutine still needs them after the wait, when
// OnSubmit's locals are gone.
engine::Task UIRealNameController::Verify(std::string name, std::string card)
{
    GUIManager& gui = *game->guiManager;
    // A pair the service has already refused is answered here without another request.
    if (GameDataManager::GetInstance().IsNameCardEd(name, card)) {
        gui.ShowTips(Tip(FailedTip), false);
        co_return;
    }
    const std::string& base = VerificationUrl();
    // Tests the prefix before anything personal is sent; an address with another scheme ends the
    // check.
    if (base.rfind("https://", 0) != 0) {
        engine::LogError("real-name check: the verification address is not an https address; nothing was sent");
        gui.ShowTips("Txt_Tips_PleaseTryAgain", true);
        co_return;
    }
    // Set just before the wait and cleared right after it, so none of the returns around it can
    // leave the form locked.
    verifying_ = true;
    engine::HttpOptions options;
    options.timeoutSeconds = RequestTimeoutSeconds;
    auto request = engine::HttpClient::Instance().PostForm(base + "/verification", {{"name", name}, {"idCard", card}},
                                                           options);
    co_await request;
    verifying_ = false;
    // A transport failure says nothing about the pair, so it is not remembered and the player may
    // submit it again.
    if (!request->Succeeded() || !request->IsSecure()) {
        engine::LogWarningF("real-name check: the verification request failed: {}", request->Error());
        gui.ShowTips("Txt_Tips_PleaseTryAgain", true);
        co_return;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object test
    // below.
    const auto reply = nlohmann::json::parse(request->Text(), nullptr, false);
    const auto field = reply.is_object() ? reply.find("success") : reply.end();
    if (!reply.is_object() || field == reply.end() || !field->is_boolean()) {
        // The reply is not logged: a service could echo what was sent.
        engine::LogWarningF("real-name check: the verification reply is not the expected JSON ({} bytes)",
                            request->Text().size());
        gui.ShowTips("Txt_Tips_PleaseTryAgain", true);
        co_return;
    }
    const bool success = field->get<bool>();
    // Copied, like data below, because closing the panel may end this object while the
    // continuation and the trace still have to run.
    GameApplication* g = game;
    if (success) {
        // Saved before the continuation runs, so the entry chain skips this check next time.
        PlayerPrefsManager::GetInstance().OnSavePlayerNameIdCardSucc();
        auto d = data;
        gui.ClosePanel(this);
        if (d && d->func) {
            d->func();
        }
    } else {
        gui.ShowTips(Tip(FailedTip), false);
        GameDataManager::GetInstance().addNameCard(name, card);
    }
    // The trace carries the outcome only. Its hub drops booleans, so it goes as 1 or 0.
    g->ReportTrace("playerCheckNameAndIdCar", {{"checkResult", static_cast<int32_t>(success ? 1 : 0)}});
}

// Leaves without running the continuation, so the check stays open.
void UIRealNameController::OnClosed()
{
    if (game && game->guiManager) {
        game->guiManager->PopPanel();
    }
}

void UIRealNameController::Quit() { engine::Application::Quit(); }
