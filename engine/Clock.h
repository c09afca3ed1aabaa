#pragma once

// The clocks the engine and the game read: a monotonic clock (real time since start and
// real-time waits), the UTC wall clock in milliseconds and the local time zone's offset.
// The world holds one; tests install a ManualClock so that time is theirs to move:
//
//     auto clock = std::make_shared<engine::ManualClock>(1700000000000);  // UTC ms
//     world.SetClock(clock);
//     clock->Advance(0.5);                       // both clocks move half a second
//     engine::Clock::Current().UtcMilliseconds();

#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a clock that never goes back (its zero is arbitrary).
    virtual double MonotonicSeconds() const = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    // The local time zone's offset from UTC, in seconds, at that instant.
    virtual std::int32_t LocalOffsetSeconds(std::int64_t utcMilliseconds) const = 0;
    // Seconds on the clock a peer across the network keeps: a time-out that waits for a
    // server measures this one. It is the monotonic clock unless the game's time runs apart
    // from the machine's (frames run as fast as they go), where a server still answers in
    // the machine's time.
    virtual double PeerMonotonicSeconds() const { return MonotonicSeconds(); }

    // The current world's clock, or the system clock outside any world.
    static Clock& Current();
    static const std::shared_ptr<Clock>& System();
};

// The machine's clocks.
class SystemClock : public Clock {
public:
    double MonotonicSeconds() const override;
    std::int64_t UtcMilliseconds() const override;
    std::int32_t LocalOffsetSeconds(std::int64_t utcMilliseconds) const override;
};

// Clocks that move only when told; the time zone is a fixed offset.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t utcMilliseconds = 1700000000000, std::int32_t offsetSeconds = 0)
        : utcMs_(utcMilliseconds), offset_(offsetSeconds)
    {
    }
    double MonotonicSeconds() const override { return monotonic_; }
    std::int64_t UtcMilliseconds() const override;
    std::int32_t LocalOffsetSeconds(std::int64_t) const override { return offset_; }

    // Moves the monotonic and the wall clock forward together.
    void Advance(double seconds);
    // Sets the wall clock alone (as a user changing the device's time would).
    void SetUtcMilliseconds(std::int64_t utcMilliseconds);
    void SetLocalOffsetSeconds(std::int32_t offsetSeconds) { offset_ = offsetSeconds; }

private:
    double monotonic_ = 0.0;
    std::int64_t utcMs_;
    double utcFraction_ = 0.0;  // sub-millisecond remainder of the advances
    std::int32_t offset_;
};

}  // namespace engine
