/*
 * Reads real time from the chrono clocks and the platform's time zone, and keeps a hand-moved
 * clock whose monotonic and wall times advance together.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/World.h"

namespace engine {

Clock& Clock::Current()
{
    if (World* w = World::Current()) {
        return w->GetClock();
    }
    return *System();
}

const std::shared_ptr<Clock>& Clock::System()
{
    static const std::shared_ptr<Clock> system = std::make_shared<SystemClock>();
    return system;
}

double SystemClock::MonotonicSeconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemClock::LocalOffsetSeconds(std::int64_t utcMilliseconds) const
{
    const std::time_t t = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    if (!localtime_r(&t, &local)) {
        return 0;
    }
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

std::int64_t ManualClock::UtcMilliseconds() const { return utcMs_; }

void ManualClock::Advance(double seconds)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0)) {
        return;
    }
    monotonic_ += seconds;
    utcFraction_ += seconds * 1000.0;
    // Whole milliseconds move to utcMs_ and the rest waits, so small steps are not lost: three
    // advances of 0.0004 s leave 0.4, 0.8, then 1.2, which adds 1 ms and keeps about 0.2.
    const double whole = std::floor(utcFraction_);
    utcMs_ += static_cast<std::int64_t>(whole);
    utcFraction_ -= whole;
}

void ManualClock::SetUtcMilliseconds(std::int64_t utcMilliseconds)
{
    utcMs_ = utcMilliseconds;
    utcFraction_ = 0.0;
}

}  // namespace engine
