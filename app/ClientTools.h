#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

// Small static tools the screens share: time and date texts, the local Unix time,
// a random number, memory clearing, the advert music hooks and the developer log
// wrappers (which write nothing).
class ClientTools {
public:
    using TimeSpan = std::chrono::milliseconds;

    // A race time as minutes:seconds.milliseconds; the minutes are the total minutes.
    static std::string GetHaoMiaoTimeSpanStr(int64_t time);
    // hours:minutes:seconds with the total hours; negative parts show as 00.
    static std::string GetTimeSpanStr(TimeSpan span);
    static std::string GetCDTimeSpanStr(TimeSpan span);
    static std::string GetTimerCD(int64_t seconds);
    // minutes:seconds with the total minutes; negative parts show as 00.
    static std::string GetTimeSpanStrMM(TimeSpan span);

    // A moment in the device's local time.
    struct LocalDateTime {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        int dayOfWeek = 4;       // Sunday 0
        int64_t dayNumber = 0;   // local days since 1970-01-01
    };

    static int32_t GetLocalTimeStamp();
    static LocalDateTime ToLocal(int64_t unixSeconds);
    // A Unix time in seconds given as decimal text; throws std::invalid_argument otherwise.
    static LocalDateTime GetDateTime(std::string_view timeStamp);
    static std::string GetLocalTimeStampStr();
    static std::string GeTimeStampStrByInt(int64_t time);
    static std::string GetDateTimeStr(std::string_view timeStamp);
    static bool IsSameDay(int64_t time, int64_t newtime);
    static bool IsSameWeek(int64_t time, int64_t newtime);
    static bool IsNewDay(int64_t time, int64_t curtime);

    // A uniformly drawn integer from min to max - 1 (min when the range is empty).
    static int GetRandom(int min, int max);

    static std::string GetCountStrByK(int64_t money);
    static std::string GetCostTimeStr(int64_t costTime);

    static engine::Vector4 GetColorByString(std::string_view pos);

    // Shows the string-table text of the key as a tip; the panel manager fills the sink.
    static void ShowTips(std::string_view str);
    static std::function<void(const std::string&)> ShowTipsSink;
    static void ClearMemory();
    static void DoStopBgMusic() {}
    static void DoPlayBgMusic() {}

    template <typename T>
    static void DebugLog(const T&) {}
    template <typename T>
    static void DebugLogWarning(const T&) {}
    template <typename T>
    static void DebugLogError(const T&) {}

    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }
};
