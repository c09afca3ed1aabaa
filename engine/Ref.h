#pragma once

// Ref<T>: a weak handle to a scene object or component (or an interface one implements).
// It reads as empty ("missing") once the object is destroyed, so code that keeps scene
// objects never holds a dangling pointer:
//
//     engine::Ref<Button> button = go->GetComponent<Button>();
//     ...
//     if (button) button->SetInteractable(false);   // false once destroyed
//
// Dereferencing an empty handle throws std::logic_error (caught at the engine's boundaries).

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};
const std::shared_ptr<Lifetime>& LifetimeOf(const Object& object);
}  // namespace detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(T& p) { Assign(&p); }
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other)
    {
        if (U* p = other.Get()) {
            ptr_ = p;
            life_ = other.life_;
        }
    }

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset()
    {
        life_.reset();
        ptr_ = nullptr;
    }

    // Two missing handles compare equal, and a missing handle equals nullptr.
    template <typename U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <typename U>
    friend class Ref;

    void Assign(T* p)
    {
        if (!p) {
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (o) {
            life_ = detail::LifetimeOf(*o);
            ptr_ = p;
        }
    }
    T& Checked() const
    {
        T* p = Get();
        if (!p) {
            throw std::logic_error("the object of this reference is missing (never set or destroyed)");
        }
        return *p;
    }

    std::shared_ptr<const detail::Lifetime> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
