#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Mirvex {

namespace detail {
// The type's full name as the game names its singleton objects ("TimerManager").
std::string TypeName(const std::type_info& type);
// The scene object that holds the component singletons, or none.
engine::GameObject* SingletonRoot();
}  // namespace detail

// A component singleton: made on first use on a new scene object named after the type,
// under the scene object "SingletonMono" (the music manager's object stays at the top).
template <typename T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() { return GetInstance(); }

    static T* GetInstance()
    {
        if (T* existing = instance_.Get()) {
            return existing;
        }
        const std::string name = detail::TypeName(typeid(T));
        engine::GameObject* go = engine::GameObject::Create(name);
        if (name.find("MusicManager") == std::string::npos) {
            if (engine::GameObject* root = detail::SingletonRoot()) {
                go->GetTransform()->SetParent(root->GetTransform());
            }
        }
        T* made = go->AddComponent<T>();
        instance_ = made;
        return made;
    }

    // True when "SingletonMono" exists and has a child named after the type.
    static bool haveInstance()
    {
        engine::GameObject* root = detail::SingletonRoot();
        return root && root->GetTransform()->Find(detail::TypeName(typeid(T))) != nullptr;
    }

    // Forgets the instance without destroying it.
    static void ClearInstance() { instance_.Reset(); }

protected:
    // A component placed by the scene (rather than made on first use) becomes the instance
    // when there is none yet, so there is only ever one.
    static void Adopt(T* self)
    {
        if (!instance_.Get()) {
            instance_ = self;
        }
    }

private:
    static inline engine::Ref<T> instance_;
};

// A plain-object singleton; nothing in the game uses it.
template <typename T>
class Singleton {
public:
    static T& Instance() { return GetInstance(); }
    static T& GetInstance()
    {
        if (!instance_) {
            instance_ = std::make_unique<T>();
        }
        return *instance_;
    }
    static void DestroyInstance() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace Mirvex
