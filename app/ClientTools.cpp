#include "app/ClientTools.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/platform/Application.h"

namespace {

// Whole units of a duration split the way the game shows them: the parts are truncated
// toward zero, as a duration's own components are.
struct SpanParts {
    int64_t totalHours;
    int64_t minutes;
    int64_t seconds;
    int64_t milliseconds;
};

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
    int64_t minutes = NotBelowZero(p.totalHours * 60 + p.minutes);
    return Pad(minutes, 2) + ":" + Pad(p.seconds, 2) + "." + Pad(p.milliseconds, 3);
}

std::string ClientTools::GetTimeSpanStr(TimeSpan span)
{
    SpanParts p = Split(span.count());
    return Pad(NotBelowZero(p.totalHours), 2) + ":" + Pad(NotBelowZero(p.minutes), 2) + ":" +
           Pad(NotBelowZero(p.seconds), 2);
}

std::string ClientTools::GetCDTimeSpanStr(TimeSpan span) { return GetTimeSpanStr(span); }

std::string ClientTools::GetTimerCD(int64_t seconds) { return GetTimeSpanStr(std::chrono::seconds(seconds)); }

std::string ClientTools::GetTimeSpanStrMM(TimeSpan span)
{
    SpanParts p = Split(span.count());
    return Pad(NotBelowZero(p.totalHours * 60 + p.minutes), 2) + ":" + Pad(NotBelowZero(p.seconds), 2);
}

std::string ClientTools::GetCountStrByK(int64_t money)
{
    if (money < 1000) {
        return fmt::format("{}", money);
    }
    // Rounded to two decimals through text, as the configuration layer rounds.
    float k = static_cast<float>(money) / 1000.0f;
    float rounded = std::stof(fmt::format("{:.2f}", k));
    return fmt::format("{}K", rounded);
}

std::string ClientTools::GetCostTimeStr(int64_t costTime)
{
    float s = static_cast<float>(costTime) / 1000.0f;
    float rounded = std::stof(fmt::format("{:.2f}", s));
    return fmt::format("{}s", rounded);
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
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::time_t epoch = 0;
    std::tm localEpoch{};
    localtime_r(&epoch, &localEpoch);
    return static_cast<int32_t>(now + local.tm_gmtoff - localEpoch.tm_gmtoff);
}
