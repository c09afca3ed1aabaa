/*
 * Forwards a component's requests to its object and to the world's task scheduler, and pairs
 * OnEnable with OnDisable when the enabled flag changes. The name, tag, world and task calls
 * dereference gameObject_ unchecked, so they need a component that is already attached.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::Name() const { return gameObject_->Name(); }

const std::string& Component::Tag() const { return gameObject_->Tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

World& Component::GetWorld() const { return gameObject_->GetWorld(); }

bool Component::IsActiveAndEnabled() const
{
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag set above is kept even when no callback can run now: activating the object later
    // reads it and calls OnEnable then.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || !awoken_ || destroying_) {
        return;
    }
    if (enabled && !enabledCalled_) {
        // Set before the callback, so that an OnEnable which disables its own component finds the
        // flag and still gets its OnDisable.
        enabledCalled_ = true;
        GetWorld().QueueStart(*this);
        Guarded([&] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Guarded([&] { OnDisable(); });
    }
}

Coroutine Component::StartCoroutine(Task task) { return GetWorld().Tasks().Start(*this, std::move(task)); }

void Component::StopCoroutine(const Coroutine& coroutine) { GetWorld().Tasks().Stop(coroutine); }

void Component::StopAllCoroutines() { GetWorld().Tasks().StopAll(*this); }

std::uint64_t Component::Invoke(std::function<void()> fn, float delaySeconds)
{
    // The repeat rate of 0 makes this a single call.
    return GetWorld().Tasks().AddTimedCall(this, this, std::move(fn), delaySeconds, 0.0);
}

std::uint64_t Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatRate)
{
    return GetWorld().Tasks().AddTimedCall(this, this, std::move(fn), delaySeconds, repeatRate);
}

void Component::CancelInvoke(std::uint64_t id) { GetWorld().Tasks().CancelTimedCall(id); }

void Component::CancelInvoke() { GetWorld().Tasks().CancelTimedCalls(this); }

bool Component::IsInvoking() const { return gameObject_->GetWorld().Tasks().HasTimedCalls(this); }

}  // namespace engine
