#pragma once

#include <functional>

class GameApplication;

// The clock of the car in the race being driven, as screens that hold a race see it:
// onGameEnd closes its running segment, onGameStart opens a new one. The race model
// implements it and fills in Current when it exists.
class IRaceClock {
public:
    virtual ~IRaceClock() = default;
    virtual void onGameEnd() = 0;
    virtual void onGameStart() = 0;

    // The clock of the current race's car; none while no race runs or the race has no car.
    static inline std::function<IRaceClock*(GameApplication*)> Current;

    static IRaceClock* Of(GameApplication* game) { return Current ? Current(game) : nullptr; }
};
