/*
 * Checks how race times, durations, counts and costs turn into text, with tables of inputs and
 * expected strings plus a few single calls.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "app/ClientTools.h"

namespace {

using namespace std::chrono;

TEST(ClientTools, RaceTime)
{
    struct Case {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00.000"},
        {99, "00:00.099"},
        {1005, "00:01.005"},
        {75'005, "01:15.005"},
        {3'723'099, "62:03.099"},
        {600'000, "10:00.000"},
    };
    for (const auto& c : cases) {
        // Minutes are the largest unit and never fold into hours: 3,723,099 ms is 62 whole minutes
        // with 3,099 ms left, hence 62:03.099.
        EXPECT_EQ(ClientTools::GetHaoMiaoTimeSpanStr(c.ms), c.text) << c.ms;
    }
}

TEST(ClientTools, Durations)
{
    struct Case {
        milliseconds span;
        const char* text;
    } cases[] = {
        {hours(100) + seconds(5), "100:00:05"},
        {seconds(0), "00:00:00"},
        {seconds(59), "00:00:59"},
        {minutes(61) + seconds(1), "01:01:01"},
        {-seconds(90), "00:00:00"},
        {-hours(2) - minutes(3), "00:00:00"},
    };
    for (const auto& c : cases) {
        // Negative spans come out as zero, without a sign, and hours may outgrow two digits.
        EXPECT_EQ(ClientTools::GetTimeSpanStr(c.span), c.text) << c.span.count();
        EXPECT_EQ(ClientTools::GetCDTimeSpanStr(c.span), c.text);
    }
    EXPECT_EQ(ClientTools::GetTimerCD(3661), "01:01:01");
    EXPECT_EQ(ClientTools::GetTimeSpanStrMM(minutes(75) + seconds(4)), "75:04");
}

TEST(ClientTools, CountsAndCosts)
{
    struct Case {
        int64_t money;
        const char* text;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1K"}, {1234, "1.23K"}, {1500, "1.5K"}, {1235, "1.24K"}, {250000, "250K"},
    };
    for (const auto& c : cases) {
        // From 1000 on, the value is divided by 1000, rounded to two decimals and stripped of
        // trailing zeros: 1235 gives 1.24K, 1500 gives 1.5K.
        EXPECT_EQ(ClientTools::GetCountStrByK(c.money), c.text) << c.money;
    }
    EXPECT_EQ(ClientTools::GetCostTimeStr(1234), "1.23s");
    EXPECT_EQ(ClientTools::GetCostTimeStr(2000), "2s");
}

}  // namespace
