/*
 * Turns durations, dates and amounts into text and compares moments by local calendar day.
 * Duration texts go through Split and Pad, while date functions go through ToLocal, which applies
 * the zone offset once and then works on whole days. Units differ: spans are in milliseconds, Unix
 * times in seconds.
 */
#include "app/ClientTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "data/config/ConfigDataTool.h"
#include "data/config/StringConfDataProvider.h"
#include "data/config/TextFormat.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/platform/Application.h"

std::function<void(const std::string&)> ClientTools::ShowTipsSink;

namespace {

// Rounds down where C++ division truncates toward zero: -1 / 86400 is 0, but here it gives -1, so
// a moment just before 1970 falls on the previous day. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Whole units of a duration split the way the game shows them: the parts are truncated
// toward zero, as a duration's own components are.
struct SpanParts {
    int64_t totalHours;
    int64_t minutes;
    int64_t seconds;
    int64_t milliseconds;
};

// Hours are not wrapped into days: 3,725,045 ms gives 1 h, 2 min, 5 s, 45 ms. A negative span
// gives parts that are zero or negative, as -61,000 ms gives -1 min and -1 s.
SpanParts Split(int64_t ms)
{
    SpanParts p{};
    p.totalHours = ms / 3'600'000;
    p.minutes = (ms / 60'000) % 60;
    p.seconds = (ms / 1000) % 60;
    p.milliseconds = ms % 1000;
    return p;
}

// Zero-padded to at least `digits`, the sign in front of the zeros.
std::string Pad(int64_t v, int digits)
{
    // A format width counts the sign, so -5 at width 2 would stay "-5"; padding the positive value
    // first gives "-05".
    if (v < 0) {
        return "-" + fmt::format("{:0{}}", -v, digits);
    }
    return fmt::format("{:0{}}", v, digits);
}

int64_t NotBelowZero(int64_t v) { return v < 0 ? 0 : v; }

}  // namespace

std::string ClientTools::GetHaoMiaoTimeSpanStr(int64_t time)
{
    if (time == 0) {
        return "00:00.000";
    }
    SpanParts p = Split(time);
    // Hours are folded into the minutes, so 3,725,045 ms reads "62:05.045".
    int64_t minutes = NotBelowZero(p.totalHours * 60 + p.minutes);
    return Pad(minutes, 2) + ":" + Pad(p.seconds, 2) + "." + Pad(p.milliseconds, 3);
}

std::string ClientTools::GetTimeSpanStr(TimeSpan span)
{
    SpanParts p = Split(span.count());
    // The parts of one span never have opposite signs, so clamping each one turns any negative
    // span into "00:00:00". Two digits is a minimum: 100 hours shows three.
    return Pad(NotBelowZero(p.totalHours), 2) + ":" + Pad(NotBelowZero(p.minutes), 2) + ":" +
           Pad(NotBelowZero(p.seconds), 2);
}

std::string ClientTools::GetCDTimeSpanStr(TimeSpan span) { return GetTimeSpanStr(span); }

// The seconds convert implicitly to the milliseconds of TimeSpan.
std::string ClientTools::GetTimerCD(int64_t seconds) { return GetTimeSpanStr(std::chrono::seconds(seconds)); }

std::string ClientTools::GetTimeSpanStrMM(TimeSpan span)
{
    SpanParts p = Split(span.count());
    return Pad(NotBelowZero(p.totalHours * 60 + p.minutes), 2) + ":" + Pad(NotBelowZero(p.seconds), 2);
}

std::string ClientTools::GetCountStrByK(int64_t money)
{
    // Negative amounts also take this branch and are printed in full.
    if (money < 1000) {
        return fmt::format("{}", money);
    }
    return TextFormat::General(ConfigDataTool::GetTwoFloat(static_cast<float>(money) / 1000.0f)) + "K";
}

std::string ClientTools::GetCostTimeStr(int64_t costTime)
{
    return TextFormat::General(ConfigDataTool::GetTwoFloat(static_cast<float>(costTime) / 1000.0f)) + "s";
}

void ClientTools::ClearMemory()
{
    engine::Application::CollectGarbage();
    engine::Application::UnloadUnusedAssets();
}

int32_t ClientTools::GetLocalTimeStamp()
{
    // Local now minus the epoch in local time: the zone offset of today against that of
    // 1970, which differ only where the zone's rules changed.
    engine::Clock& clock = engine::Clock::Current();
    int64_t nowMs = clock.UtcMilliseconds();
    int64_t now = FloorDiv(nowMs, 1000);
    // Where the offset is 28,800 s both now and in 1970, the two terms cancel and the plain Unix
    // time is left.
    return static_cast<int32_t>(now + clock.LocalOffsetSeconds(nowMs) - clock.LocalOffsetSeconds(0));
}

ClientTools::LocalDateTime ClientTools::ToLocal(int64_t unixSeconds)
{
    // The offset is asked for the given moment, not for now, so a summer date read in winter keeps
    // its summer hour. The clock takes milliseconds.
    int64_t local = unixSeconds + engine::Clock::Current().LocalOffsetSeconds(unixSeconds * 1000);
    int64_t days = FloorDiv(local, 86400);
    // Because days was rounded down, this stays within 0 to 86,399: local second -1 becomes day -1
    // at 23:59:59.
    int64_t secondOfDay = local - days * 86400;
    std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    LocalDateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    t.dayNumber = days;
    // 1970-01-01 was a Thursday; Sunday is 0.
    t.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return t;
}

ClientTools::LocalDateTime ClientTools::GetDateTime(std::string_view timeStamp)
{
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), seconds);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "12a". Empty text, a leading space and a value too large for int64_t fail through ec.
    if (ec != std::errc() || end != timeStamp.data() + timeStamp.size()) {
        throw std::invalid_argument("not a Unix time: " + std::string(timeStamp));
    }
    return ToLocal(seconds);
}

std::string ClientTools::GetDateTimeStr(std::string_view timeStamp)
{
    LocalDateTime t = GetDateTime(timeStamp);
    return TextFormat::Format(StringConfDataProvider::GetInstance().GetValue("Txt_UIAchievement_CompletedTime"), t.year,
                              t.month, t.day);
}

std::string ClientTools::GetLocalTimeStampStr()
{
    LocalDateTime t = ToLocal(FloorDiv(engine::Clock::Current().UtcMilliseconds(), 1000));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string ClientTools::GeTimeStampStrByInt(int64_t time)
{
    LocalDateTime t = ToLocal(time);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool ClientTools::IsSameDay(int64_t time, int64_t newtime) { return ToLocal(time).dayNumber == ToLocal(newtime).dayNumber; }

bool ClientTools::IsSameWeek(int64_t time, int64_t newtime)
{
    // Weeks start on Monday.
    auto monday = [](const LocalDateTime& t) { return t.dayNumber - (t.dayOfWeek + 6) % 7; };
    // (dayOfWeek + 6) % 7 is the number of days since Monday: 0 for Monday, 6 for Sunday.
    // Comparing the day numbers of the Mondays also works for a week that spans New Year.
    return monday(ToLocal(time)) == monday(ToLocal(newtime));
}

// Strictly later: if curtime lies on an earlier day than time, the result is false.
bool ClientTools::IsNewDay(int64_t time, int64_t curtime) { return ToLocal(curtime).dayNumber > ToLocal(time).dayNumber; }

int ClientTools::GetRandom(int min, int max) { return engine::Random::Current().Range(min, max); }

// Reads "r,g,b" or "r,g,b,a" with channels from 0 to 255: "255,0,0" gives (1, 0, 0, 1). Fewer than
// three parts, including empty text, give opaque black, and parts after the fourth are ignored.
engine::Vector4 ClientTools::GetColorByString(std::string_view pos)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = pos.find(',', start);
        parts.emplace_back(pos.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (parts.size() < 3) {
        return engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    }
    auto channel = [](const std::string& text) {
        int v = 0;
        const char* b = text.data();
        // from_chars does not skip spaces, so "255, 128, 0" needs this loop.
        while (b < text.data() + text.size() && *b == ' ') {
            ++b;
        }
        auto [end, ec] = std::from_chars(b, text.data() + text.size(), v);
        if (ec != std::errc()) {
            throw std::invalid_argument("not a colour channel: " + text);
        }
        // A channel of 300 counts as 255 and -5 as 0; a number that does not fit an int has
        // already thrown above.
        return static_cast<float>(std::clamp(v, 0, 255)) / 255.0f;
    };
    float a = parts.size() >= 4 ? channel(parts[3]) : 1.0f;
    return engine::Vector4(channel(parts[0]), channel(parts[1]), channel(parts[2]), a);
}

void ClientTools::ShowTips(std::string_view str)
{
    // Calling an empty std::function would throw, so a tip shown before the sink is set is
    // dropped.
    if (ShowTipsSink) {
        ShowTipsSink(std::string(str));
    }
}
