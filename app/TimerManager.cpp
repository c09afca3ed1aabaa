/*
 * Runs countdowns against the server clock and calls their callbacks once a second. Awake starts
 * the repeating tick, and UpdatePerSecond walks two separate lists: _Timers, looked up by owner,
 * and _TimersEx, looked up by callback. The time left is always worked out from the stored end
 * time and CurrentServerTime, so a late tick skips numbers but does not drift. ServerTimeSource
 * should be set before countdowns are added, since the clock reads 0 without it.
 */
#include "app/TimerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Guard.h"
#include "engine/Time.h"

std::function<int64_t()> TimerManager::ServerTimeSource;

// Goes negative once the end has passed: end 1000 at time 1003 gives -3. The tick hands callbacks
// 0 in that case.
int32_t TimerCounter::GetLeftTime() const { return _EndTime - TimerManager::CurrentServerTime(); }

void TimerCounter::SetCallBack(IntAndStringDelegate func)
{
    // Replaces the whole list; an empty function therefore leaves a countdown that runs out
    // silently.
    _Del.clear();
    if (func) {
        _Del.push_back(std::move(func));
    }
}

void TimerCounter::Call(int32_t seconds) const
{
    // A copy: a callback may change this countdown's callbacks while it runs.
    const auto callbacks = _Del;
    const std::string owner = _Owner;
    for (const auto& del : callbacks) {
        engine::Guarded([&] { del(seconds, owner); });
    }
}

int64_t TimerManager::CurrentServerTimeMS() { return ServerTimeSource ? ServerTimeSource() : 0; }

// Whole seconds, with the fraction cut off: 1999 ms is second 1.
int32_t TimerManager::CurrentServerTime() { return static_cast<int32_t>(CurrentServerTimeMS() / 1000); }

void TimerManager::Awake()
{
    InvokeRepeating([this] { UpdatePerSecond(); }, 0.0f, 1.0f);
}

TimerManager::CounterPtr TimerManager::AddTimerCounter(const std::string& owner, int32_t endTime,
                                                       IntAndStringDelegate del, CommonEnum::TimerType type,
                                                       engine::Ref<engine::GameObject> obj)
{
    // A known owner keeps its countdown object: end time, type and object are overwritten, but the
    // callback is added to those already there. Registering the same callback twice makes it run
    // twice per tick.
    if (CounterPtr counter = GetTimerCounter(owner)) {
        counter->_EndTime = endTime;
        if (del) {
            counter->_Del.push_back(std::move(del));
        }
        counter->_Type = type;
        counter->_DelObj = obj;
        return counter;
    }
    auto counter = std::make_shared<TimerCounter>();
    counter->_Owner = owner;
    counter->_EndTime = endTime;
    counter->SetCallBack(std::move(del));
    counter->_Type = type;
    counter->_DelObj = obj;
    _Timers.push_back(counter);
    return counter;
}

void TimerManager::RemoveTimer(const std::string& owner)
{
    if (owner.empty()) {
        return;
    }
    // Only the first match goes. AddTimer does not check for an owner already in the list, so
    // there can be more than one.
    auto it = std::find_if(_Timers.begin(), _Timers.end(), [&](const CounterPtr& c) { return c && c->_Owner == owner; });
    if (it != _Timers.end()) {
        _Timers.erase(it);
    }
}

void TimerManager::RemoveTimerDel(const std::string& owner, const IntAndStringDelegate& del)
{
    if (CounterPtr counter = GetTimerCounter(owner)) {
        auto& dels = counter->_Del;
        // The last added occurrence goes, as removing a delegate from a combined one does.
        auto it = std::find(dels.rbegin(), dels.rend(), del);
        if (it != dels.rend()) {
            // A reverse iterator's base() points one past its element, so it is advanced first. In
            // a list a, b, a the search stops at index 2, whose base is 3, and the advanced base
            // is 2, the element to erase.
            dels.erase(std::next(it).base());
        }
    }
}

TimerManager::CounterPtr TimerManager::GetTimerCounter(const std::string& owner) const
{
    for (const auto& c : _Timers) {
        if (c && c->_Owner == owner) {
            return c;
        }
    }
    return nullptr;
}

void TimerManager::AddTimer(CounterPtr counter)
{
    if (counter) {
        _Timers.push_back(std::move(counter));
    }
}

TimerManager::CounterPtr TimerManager::AddTimerCounterEx(const std::string& owner, int32_t endTime,
                                                         IntAndStringDelegate del, CommonEnum::TimerType type,
                                                         engine::Ref<engine::GameObject> obj, bool flushImmediately)
{
    CounterPtr match;
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = _TimersEx.size(); i-- > 0;) {
        CounterPtr c = _TimersEx[i];
        if (!c) {
            _TimersEx.erase(_TimersEx.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (c->CallbacksEqual(del)) {
            if (c->_Owner == owner) {
                match = c;
            } else {
                // A callback serves one owner at a time.
                _TimersEx.erase(_TimersEx.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // For a callback already registered under this owner only the end time changes; its type and
    // object stay as first given. An empty callback equals no entry, so it gets a new countdown
    // each time.
    if (match) {
        match->_EndTime = endTime;
    } else {
        match = std::make_shared<TimerCounter>();
        // Copied, not moved, because del may still be called below.
        match->SetCallBack(del);
        match->_EndTime = endTime;
        match->_Type = type;
        match->_Owner = owner;
        match->_DelObj = obj;
        _TimersEx.push_back(match);
    }
    if (del && flushImmediately) {
        // Tells only this callback, and whatever the type, so a display need not wait for the next
        // tick. A countdown already at its end is left for the tick, which sends the 0.
        int32_t left = endTime - CurrentServerTime();
        if (left > 0) {
            del(left, owner);
        }
    }
    return match;
}

void TimerManager::RemoveTimerEx(const IntAndStringDelegate& del)
{
    for (size_t i = _TimersEx.size(); i-- > 0;) {
        if (!_TimersEx[i] || _TimersEx[i]->CallbacksEqual(del)) {
            _TimersEx.erase(_TimersEx.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

TimerManager::CounterPtr TimerManager::GetTimerCounterEx(const IntAndStringDelegate& del) const
{
    for (const auto& c : _TimersEx) {
        if (c && c->CallbacksEqual(del)) {
            return c;
        }
    }
    return nullptr;
}

void TimerManager::Clear()
{
    _Timers.clear();
    _WaitingForRemove.clear();
    _ServerInitTimeStamp = 0;
    _TimeStampInitTime = 0.0f;
}

void TimerManager::InitServerTimeByStamp(int32_t stamp)
{
    if (stamp == 0) {
        // A stamp of 0 means none was given, so the engine clock's UTC time is used, rounded to
        // the nearest second: 1500 ms becomes 2.
        stamp = static_cast<int32_t>(std::llround(static_cast<double>(engine::Clock::Current().UtcMilliseconds()) / 1000.0));
    }
    _ServerInitTimeStamp = stamp;
    _TimeStampInitTime = engine::Time::RealtimeSinceStartup();
}

void TimerManager::UpdatePerSecond()
{
    // Main countdowns. The count is read again each step: a countdown added by a callback
    // is handled in this same pass. Each callback runs inside its own guard, so a throwing
    // one cannot stop the other countdowns or leave a finished countdown to be called with
    // 0 again at the next tick.
    for (size_t i = 0; i < _Timers.size(); ++i) {
        _TempCounter = _Timers[i];
        if (!_TempCounter) {
            continue;
        }
        // A local share keeps the countdown alive and fixed for this step, even if a callback
        // removes it from the list.
        CounterPtr counter = _TempCounter;
        if (Missing(*counter)) {
            _WaitingForRemove.push_back(counter);
            continue;
        }
        int32_t left = counter->_EndTime - CurrentServerTime();
        if (left <= 0) {
            // Only marked here and erased after the loop, so that this pass's own removals do not
            // shift the index.
            _WaitingForRemove.push_back(counter);
            if (counter->HasCallbacks()) {
                // With end 1000, ticks at 997 to 1000 send 3, 2, 1 and 0 to a Second countdown;
                // other types get only the 0.
                counter->Call(0);
            }
        } else if (counter->HasCallbacks() && counter->_Type == CommonEnum::TimerType::Second) {
            counter->Call(left);
        }
    }
    _TempCounter.reset();
    for (const auto& marked : _WaitingForRemove) {
        // Searched for again, as a callback may have removed it meanwhile.
        auto it = std::find(_Timers.begin(), _Timers.end(), marked);
        if (it != _Timers.end()) {
            _Timers.erase(it);
        }
    }
    _WaitingForRemove.clear();

    // The second set, from the last to the first.
    for (size_t i = _TimersEx.size(); i-- > 0;) {
        if (i >= _TimersEx.size()) {
            continue;  // a callback shortened the list
        }
        CounterPtr counter = _TimersEx[i];
        if (!counter || Missing(*counter)) {
            _TimersEx.erase(_TimersEx.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        int32_t left = counter->_EndTime - CurrentServerTime();
        if (left <= 0) {
            // Erased before the call, so a callback that registers itself again creates a new
            // entry, which this removal cannot touch.
            _TimersEx.erase(_TimersEx.begin() + static_cast<std::ptrdiff_t>(i));
            if (counter->HasCallbacks()) {
                counter->Call(0);
            }
        } else if (counter->HasCallbacks() && counter->_Type == CommonEnum::TimerType::Second) {
            counter->Call(left);
        }
    }
}
