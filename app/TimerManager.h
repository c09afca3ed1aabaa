#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommonEnum.h"
#include "app/Delegates.h"
#include "app/SingletonMono.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// One countdown to a server time.
class TimerCounter {
public:
    TimerCounter() = default;

    std::vector<IntAndStringDelegate> _Del;  // called with (seconds left, owner)
    int32_t _EndTime = 0;                     // server seconds since the epoch
    CommonEnum::TimerType _Type = CommonEnum::TimerType::Second;
    std::string _Owner;
    // The countdown is dropped, without a call, once this object is missing.
    engine::Ref<engine::GameObject> _DelObj;

    int32_t GetLeftTime() const;
    void SetCallBack(IntAndStringDelegate func);

    bool HasCallbacks() const { return !_Del.empty(); }
    // True when the callbacks are exactly this one delegate.
    bool CallbacksEqual(const IntAndStringDelegate& del) const { return _Del.size() == 1 && _Del.front() == del; }
    // Calls every callback; one that throws is logged and the others still run.
    void Call(int32_t seconds) const;
};

// Countdowns on server time, ticked once a second: each registered countdown tells its
// owner the whole seconds left, then 0 once when its end is reached, and is forgotten.
class TimerManager : public Mirvex::SingletonMono<TimerManager> {
public:
    using CounterPtr = std::shared_ptr<TimerCounter>;

    // The network manager's server clock in milliseconds; without one the server time is 0.
    static std::function<int64_t()> ServerTimeSource;

    static int32_t CurrentServerTime();
    static int64_t CurrentServerTimeMS();

    CounterPtr AddTimerCounter(const std::string& owner, int32_t endTime, IntAndStringDelegate del,
                               CommonEnum::TimerType type, engine::Ref<engine::GameObject> obj);
    void RemoveTimer(const std::string& owner);
    void RemoveTimerDel(const std::string& owner, const IntAndStringDelegate& del);
    CounterPtr GetTimerCounter(const std::string& owner) const;
    void AddTimer(CounterPtr counter);

    // The second set, keyed by callback.
    CounterPtr AddTimerCounterEx(const std::string& owner, int32_t endTime, IntAndStringDelegate del,
                                 CommonEnum::TimerType type, engine::Ref<engine::GameObject> obj,
                                 bool flushImmediately);
    void RemoveTimerEx(const IntAndStringDelegate& del);
    CounterPtr GetTimerCounterEx(const IntAndStringDelegate& del) const;

    void Clear();
    void InitServerTimeByStamp(int32_t stamp);

    // One tick; the component runs it at once and then every second of game time.
    void UpdatePerSecond();

    void Awake() override;

    std::vector<CounterPtr> _Timers;
    std::vector<CounterPtr> _WaitingForRemove;
    std::vector<CounterPtr> _TimersEx;
    CounterPtr _TempCounter;
    int32_t _ServerInitTimeStamp = 0;
    float _TimeStampInitTime = 0.0f;
    static inline float gSendTime = 0.0f;

private:
    static bool Missing(const TimerCounter& c) { return !c._DelObj; }
};
