#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Runs every live tween once per frame, on scaled or unscaled time as each asks.
// Tweens made while the manager ticks start on the next tick.
class TweenManager {
public:
    static TweenManager& Instance();

    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args)
    {
        auto t = std::make_shared<T>(std::forward<Args>(args)...);
        Add(t);
        return t;
    }
    std::shared_ptr<Sequence> MakeSequence() { return Make<Sequence>(); }
    void Add(const TweenRef& tween);

    void Tick(float scaledDelta, float unscaledDelta);

    // Kills the target's tweens (of one kind, or of any); returns how many.
    int Kill(const void* target, TweenKind kind = TweenKind::Any, bool complete = false);
    int Complete(const void* target);
    void KillAll();

    std::size_t ActiveCount() const;
    std::vector<TweenRef> TweensOf(const void* target) const;

private:
    std::vector<TweenRef> tweens_;
};

}  // namespace engine
