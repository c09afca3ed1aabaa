/*
 * Keeps the list of running tweens and advances it once per Tick. Handlers run in the middle of
 * these loops and may add or kill tweens, so each loop that can fire them walks a copy or a
 * swapped-out list and tweens_ is tidied afterwards.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {

TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(const TweenRef& tween)
{
    if (tween) tweens_.push_back(tween);
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta)
{
    const std::vector<TweenRef> snapshot = tweens_;
    for (const TweenRef& t : snapshot) {
        if (!t->IsActive() || t->InSequence()) continue;
        try {
            t->Advance(t->UsesUnscaledTime() ? unscaledDelta : scaledDelta);
        } catch (...) {
            // A failing callback ends only its own tween.
            LogException(std::current_exception());
            t->Kill();
        }
    }
    // Tweens taken over by a sequence are dropped too; the sequence holds its own reference and
    // places them itself.
    std::erase_if(tweens_, [](const TweenRef& t) { return !t->IsActive() || t->InSequence(); });
}

// Matches by address, so a null target selects the tweens that never had one set. Children of a
// sequence are passed over and not counted.
int TweenManager::Kill(const void* target, TweenKind kind, bool complete)
{
    int n = 0;
    for (const TweenRef& t : std::vector<TweenRef>(tweens_)) {
        if (!t->IsActive() || t->InSequence() || t->Target() != target) continue;
        if (kind != TweenKind::Any && t->Kind() != kind) continue;
        t->Kill(complete);
        ++n;
    }
    std::erase_if(tweens_, [](const TweenRef& t) { return !t->IsActive(); });
    return n;
}

int TweenManager::Complete(const void* target)
{
    int n = 0;
    for (const TweenRef& t : std::vector<TweenRef>(tweens_)) {
        if (!t->IsActive() || t->InSequence() || t->Target() != target) continue;
        t->Complete();
        ++n;
    }
    std::erase_if(tweens_, [](const TweenRef& t) { return !t->IsActive(); });
    return n;
}

void TweenManager::KillAll()
{
    std::vector<TweenRef> all;
    // Emptying the list first means that tweens started by a kill handler land in the fresh list
    // and survive.
    all.swap(tweens_);
    for (const TweenRef& t : all) t->Kill();
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenRef& t) {
        return t->IsActive() && !t->InSequence();
    }));
}

std::vector<TweenRef> TweenManager::TweensOf(const void* target) const
{
    std::vector<TweenRef> out;
    for (const TweenRef& t : tweens_) {
        if (t->IsActive() && !t->InSequence() && t->Target() == target) out.push_back(t);
    }
    return out;
}

}  // namespace engine
