#pragma once

// The registry of component types that templates name, and the field tables through which
// a template sets a component's serialised fields and a clone copies them.
//
// Register each type once, from a function of your subsystem that start-up and tests call
// (a static initialiser in a static library is dropped by the linker, so do not rely on
// one):
//
//     void RegisterWidgetTypes()
//     {
//         auto& r = engine::ComponentRegistry::Instance();
//         r.Register<Image>("Image")
//             .Field("sprite", &Image::sprite)          // {"asset": "Assets/...spriteatlas", "sub": "name"}
//             .Field("color", &Image::color)            // [r, g, b, a]
//             .Field("raycastTarget", &Image::raycastTarget);
//         r.Register<Button>("Button")
//             .Field("targetGraphic", &Button::targetGraphic);  // {"ref": "bg", "component": "Image"}
//         r.Register<RectTransform>("RectTransform")      // the type "rect" entries of a template use;
//                                                         // it must have the fields anchorMin, anchorMax,
//                                                         // pivot, sizeDelta and anchoredPosition
//             .Field("anchorMin", &RectTransform::anchorMin) ...;
//     }
//
// A type derived from a registered one calls .Inherit<Base>() to take over the base's
// fields. Registering a name again for the same type returns the existing entry (its
// fields are kept; adding a field of the same name again replaces it); for another type it
// throws AssetError.
//
// Field types: bool, integers, float, double, enumerations (as integers), std::string,
// Vector2/3/4 (glm), Ref<GameObject>, Ref<Transform>, Ref<C> of any component type or
// interface, std::shared_ptr<A> of any asset kind, and std::vector of any of these. Other
// types: specialise engine::FieldTraits<T> with
//     static void Read(const nlohmann::json&, T&, const FieldContext&);
//     static void Copy(const T& from, T& to, const CloneMap&);
// or register a field with your own read and copy functions.
//
// How a value is written in a template:
//   plain values      3, 0.5, true, "text", [x, y, z], [r, g, b, a]
//   an object         {"ref": "Anchor/btn_ok"}       (path from the template root; "" = root)
//   a component       {"ref": "Anchor/btn_ok", "component": "Button"}; without "component"
//                     the field's own type is looked up on that object
//   an asset          {"asset": "Assets/ResourcesDynamic/Sound/click.ogg"}
//   a sub-asset       {"asset": "Assets/ResourcesDynamic/GUIAtlas.spriteatlas", "sub": "icon_no1"}
//   nothing           null
// References resolve to the objects of the new instance; a clone of a live object points
// its references inside the cloned tree at the copies and leaves the others as they were.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/assets/Asset.h"
#include "engine/assets/JsonRead.h"

namespace engine {

class ComponentRegistry;

// What a field reader may ask while a template is instantiated: objects of the instance by
// path, the assets the template names, and the registry (for component references).
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual GameObject* ObjectAt(std::string_view path) const = 0;
    virtual std::shared_ptr<Asset> AssetAt(const std::string& key, const std::string& sub) const = 0;
    virtual const ComponentRegistry& Registry() const = 0;
    // Where the value sits, for error messages ("template UIConfirm object Anchor component Button field x").
    const std::string& Where() const { return where_; }
    void SetWhere(std::string where) { where_ = std::move(where); }

private:
    std::string where_;
};

// Source object or component of a clone -> its copy.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    Object* Find(const Object* from) const
    {
        const auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

namespace detail {
Component* FindComponentByTypeName(const FieldContext& ctx, GameObject& go, const std::string& typeName);
[[noreturn]] void FieldError(const FieldContext& ctx, std::string_view problem);
}  // namespace detail

template <typename T, typename Enable = void>
struct FieldTraits {
    static_assert(sizeof(T) == 0, "no FieldTraits for this field type: specialise engine::FieldTraits<T>");
};

// Plain copies for every value type.
template <typename T>
struct PlainCopy {
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static void Read(const nlohmann::json& v, bool& out, const FieldContext& ctx)
    {
        if (!v.is_boolean()) {
            detail::FieldError(ctx, "expected true or false");
        }
        out = v.get<bool>();
    }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Read(const nlohmann::json& v, T& out, const FieldContext& ctx)
    {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(u);
                return;
            }
        } else if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                    i <= static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                    out = static_cast<T>(i);
                    return;
                }
            } else if (i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(i);
                return;
            }
        }
        detail::FieldError(ctx, "expected a whole number in range");
    }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Read(const nlohmann::json& v, T& out, const FieldContext& ctx)
    {
        if (!v.is_number()) {
            detail::FieldError(ctx, "expected a number");
        }
        const double d = v.get<double>();
        if (!(d == d) || d > static_cast<double>(std::numeric_limits<T>::max()) ||
            d < -static_cast<double>(std::numeric_limits<T>::max())) {
            detail::FieldError(ctx, "number out of range");
        }
        out = static_cast<T>(d);
    }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Read(const nlohmann::json& v, T& out, const FieldContext& ctx)
    {
        std::underlying_type_t<T> raw{};
        FieldTraits<std::underlying_type_t<T>>::Read(v, raw, ctx);
        out = static_cast<T>(raw);
    }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static void Read(const nlohmann::json& v, std::string& out, const FieldContext& ctx)
    {
        if (!v.is_string()) {
            detail::FieldError(ctx, "expected a string");
        }
        out = v.get<std::string>();
    }
};

template <>
struct FieldTraits<Vector2> : PlainCopy<Vector2> {
    static void Read(const nlohmann::json& v, Vector2& out, const FieldContext& ctx) { out = json_read::Vec2(v, ctx.Where()); }
};
template <>
struct FieldTraits<Vector3> : PlainCopy<Vector3> {
    static void Read(const nlohmann::json& v, Vector3& out, const FieldContext& ctx) { out = json_read::Vec3(v, ctx.Where()); }
};
template <>
struct FieldTraits<Vector4> : PlainCopy<Vector4> {
    static void Read(const nlohmann::json& v, Vector4& out, const FieldContext& ctx) { out = json_read::Vec4(v, ctx.Where()); }
};

// References to objects and components of the instance.
template <typename T>
struct FieldTraits<Ref<T>> {
    static void Read(const nlohmann::json& v, Ref<T>& out, const FieldContext& ctx)
    {
        if (v.is_null()) {
            out.Reset();
            return;
        }
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
            detail::FieldError(ctx, "expected {\"ref\": path}");
        }
        GameObject* go = ctx.ObjectAt(v["ref"].get<std::string>());
        if (!go) {
            detail::FieldError(ctx, fmt::format("no object at \"{}\"", v["ref"].get<std::string>()));
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            if (v.contains("component")) {
                detail::FieldError(ctx, "an object field cannot name a component");
            }
            out = Ref<GameObject>(go);
        } else {
            T* target = nullptr;
            if (v.contains("component")) {
                if (!v["component"].is_string()) {
                    detail::FieldError(ctx, "\"component\" must be a type name");
                }
                Component* c = detail::FindComponentByTypeName(ctx, *go, v["component"].get<std::string>());
                target = dynamic_cast<T*>(c);
                if (c && !target) {
                    detail::FieldError(ctx, fmt::format("component \"{}\" does not fit this field", v["component"].get<std::string>()));
                }
            } else if constexpr (std::is_same_v<T, Transform>) {
                target = go->GetTransform();
            } else {
                target = go->GetComponent<T>();
            }
            if (!target) {
                detail::FieldError(ctx, fmt::format("object \"{}\" has no such component", v["ref"].get<std::string>()));
            }
            out = Ref<T>(target);
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map)
    {
        T* p = from.Get();
        if (!p) {
            to.Reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (Object* copy = map.Find(o)) {
            to = Ref<T>(dynamic_cast<T*>(copy));
        } else {
            to = from;
        }
    }
};

// Assets by key; shared, never copied.
template <typename A>
struct FieldTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> : PlainCopy<std::shared_ptr<A>> {
    static void Read(const nlohmann::json& v, std::shared_ptr<A>& out, const FieldContext& ctx)
    {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_object() || !v.contains("asset") || !v["asset"].is_string()) {
            detail::FieldError(ctx, "expected {\"asset\": key}");
        }
        const std::string key = v["asset"].get<std::string>();
        std::string sub;
        if (v.contains("sub")) {
            if (!v["sub"].is_string()) {
                detail::FieldError(ctx, "\"sub\" must be a name");
            }
            sub = v["sub"].get<std::string>();
        }
        auto asset = ctx.AssetAt(key, sub);
        if (!asset) {
            detail::FieldError(ctx, fmt::format("asset \"{}\"{} is not there", key, sub.empty() ? "" : " [" + sub + "]"));
        }
        out = std::dynamic_pointer_cast<A>(asset);
        if (!out) {
            detail::FieldError(ctx, fmt::format("asset \"{}\" is a {}, which does not fit this field", key, AssetKindName(asset->Kind())));
        }
    }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static void Read(const nlohmann::json& v, std::vector<T>& out, const FieldContext& ctx)
    {
        if (!v.is_array()) {
            detail::FieldError(ctx, "expected a list");
        }
        std::vector<T> items(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            FieldTraits<T>::Read(v[i], items[i], ctx);
        }
        out = std::move(items);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map)
    {
        std::vector<T> items(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            FieldTraits<T>::Copy(from[i], items[i], map);
        }
        to = std::move(items);
    }
};

// One registered component type.
class ComponentTypeInfo {
public:
    using Reader = std::function<void(Component&, const nlohmann::json&, const FieldContext&)>;
    using Copier = std::function<void(const Component&, Component&, const CloneMap&)>;
    struct FieldEntry {
        std::string name;
        Reader read;
        Copier copy;
    };

    virtual ~ComponentTypeInfo() = default;
    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    virtual std::unique_ptr<Component> Create() const = 0;
    // True when the component is of this type (or derives from it).
    virtual bool Matches(const Component& c) const = 0;

    // Sets the named fields from a template's "fields" object; an unknown name or a value
    // of the wrong shape throws AssetError.
    void ReadFields(Component& c, const nlohmann::json& fields, FieldContext& ctx) const;
    // Copies every registered field (for clones of live objects).
    void CopyFields(const Component& from, Component& to, const CloneMap& map) const;
    const std::vector<FieldEntry>& Fields() const { return fields_; }

protected:
    ComponentTypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
    void AddField(FieldEntry entry);

private:
    std::string name_;
    std::type_index type_;
    std::vector<FieldEntry> fields_;
};

template <typename T>
class ComponentType : public ComponentTypeInfo {
public:
    ComponentType(std::string name, const ComponentRegistry& registry)
        : ComponentTypeInfo(std::move(name), typeid(T)), registry_(registry)
    {
    }

    std::unique_ptr<Component> Create() const override
    {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            throw AssetError(fmt::format("component type \"{}\" cannot be created from a template", Name()));
        } else {
            return std::make_unique<T>();
        }
    }
    bool Matches(const Component& c) const override { return dynamic_cast<const T*>(&c) != nullptr; }

    template <typename F>
    ComponentType& Field(std::string name, F T::*member)
    {
        AddField({std::move(name),
                  [member](Component& c, const nlohmann::json& v, const FieldContext& ctx) {
                      FieldTraits<F>::Read(v, static_cast<T&>(c).*member, ctx);
                  },
                  [member](const Component& from, Component& to, const CloneMap& map) {
                      FieldTraits<F>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
                  }});
        return *this;
    }

    // A field with its own reading and copying (for values reached through setters).
    ComponentType& Field(std::string name, std::function<void(T&, const nlohmann::json&, const FieldContext&)> read,
                         std::function<void(const T&, T&, const CloneMap&)> copy)
    {
        AddField({std::move(name),
                  [read](Component& c, const nlohmann::json& v, const FieldContext& ctx) { read(static_cast<T&>(c), v, ctx); },
                  [copy](const Component& from, Component& to, const CloneMap& map) {
                      copy(static_cast<const T&>(from), static_cast<T&>(to), map);
                  }});
        return *this;
    }

    // Takes over the fields registered for a base type (which must be registered first).
    template <typename Base>
    ComponentType& Inherit();

private:
    const ComponentRegistry& registry_;
};

class ComponentRegistry {
public:
    // The registry the game registers in; tests may make their own.
    static ComponentRegistry& Instance();
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    template <typename T>
    ComponentType<T>& Register(std::string name)
    {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        if (auto it = byName_.find(name); it != byName_.end()) {
            if (it->second->Type() != std::type_index(typeid(T))) {
                throw AssetError(fmt::format("component type name \"{}\" is already registered for another type", name));
            }
            return static_cast<ComponentType<T>&>(*it->second);
        }
        auto info = std::make_unique<ComponentType<T>>(name, *this);
        auto& ref = *info;
        byType_.emplace(std::type_index(typeid(T)), info.get());
        byName_.emplace(std::move(name), std::move(info));
        return ref;
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    // The entry registered for exactly this type (the dynamic type of a live component).
    const ComponentTypeInfo* FindByType(std::type_index type) const;

private:
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
};

template <typename T>
template <typename Base>
ComponentType<T>& ComponentType<T>::Inherit()
{
    static_assert(std::is_base_of_v<Base, T>);
    const ComponentTypeInfo* base = registry_.FindByType(typeid(Base));
    if (!base) {
        throw AssetError(fmt::format("\"{}\" inherits from a type that is not registered", Name()));
    }
    for (const auto& f : base->Fields()) {
        AddField(f);
    }
    return *this;
}

}  // namespace engine
