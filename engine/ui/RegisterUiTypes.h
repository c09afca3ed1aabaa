#pragma once

// Registers the engine's UI, animation, camera and audio components with the component
// registry, so templates can name them and copies of live objects carry their fields.
//
// The value types only widgets use are read here:
//   Color       [r, g, b] or [r, g, b, a], channels as numbers (usually 0 to 1)
//   Color32     [r, g, b] or [r, g, b, a], whole numbers 0 to 255
//   Rect        [x, y, width, height]
//   RectOffset  {"left": 0, "right": 0, "top": 0, "bottom": 0} (missing sides are 0)

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Color.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"

namespace engine {

template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static void Read(const nlohmann::json& v, Color& out, const FieldContext& ctx);
};
template <>
struct FieldTraits<Color32> : PlainCopy<Color32> {
    static void Read(const nlohmann::json& v, Color32& out, const FieldContext& ctx);
};
template <>
struct FieldTraits<Rect> : PlainCopy<Rect> {
    static void Read(const nlohmann::json& v, Rect& out, const FieldContext& ctx);
};
template <>
struct FieldTraits<RectOffset> : PlainCopy<RectOffset> {
    static void Read(const nlohmann::json& v, RectOffset& out, const FieldContext& ctx);
};

namespace field {

// A field of a base class on a derived component type.
template <typename T, typename B, typename F>
ComponentType<T>& Base(ComponentType<T>& type, std::string name, F B::*member)
{
    static_assert(std::is_base_of_v<B, T>);
    return type.Field(std::move(name), static_cast<F T::*>(member));
}

// An enumeration field that takes only the values 0 .. count - 1, so a template cannot
// put a value no switch over the enumeration expects.
template <typename T, typename B, typename E>
ComponentType<T>& Enum(ComponentType<T>& type, std::string name, E B::*member, int count)
{
    static_assert(std::is_enum_v<E> && std::is_base_of_v<B, T>);
    E T::*m = static_cast<E T::*>(member);
    return type.Field(
        std::move(name),
        [m, count](T& c, const nlohmann::json& v, const FieldContext& ctx) {
            int raw = 0;
            FieldTraits<int>::Read(v, raw, ctx);
            if (raw < 0 || raw >= count) {
                detail::FieldError(ctx, fmt::format("expected a value from 0 to {}", count - 1));
            }
            c.*m = static_cast<E>(raw);
        },
        [m](const T& from, T& to, const CloneMap&) { to.*m = from.*m; });
}

// A value reached through a getter and a setter; the setter runs with the value read
// (or copied), starting from what the getter gives.
template <typename T, typename Get, typename Set>
ComponentType<T>& Property(ComponentType<T>& type, std::string name, Get get, Set set)
{
    using V = std::decay_t<std::invoke_result_t<Get, const T&>>;
    return type.Field(
        std::move(name),
        [get, set](T& c, const nlohmann::json& v, const FieldContext& ctx) {
            V value = std::invoke(get, static_cast<const T&>(c));
            FieldTraits<V>::Read(v, value, ctx);
            std::invoke(set, c, std::move(value));
        },
        [get, set](const T& from, T& to, const CloneMap& map) {
            V value = std::invoke(get, static_cast<const T&>(to));
            FieldTraits<V>::Copy(std::invoke(get, from), value, map);
            std::invoke(set, to, std::move(value));
        });
}

}  // namespace field

// Registers every engine component type in the game's registry; calling it again does
// nothing more.
void RegisterUiTypes();
// The same into another registry (tests).
void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace engine
