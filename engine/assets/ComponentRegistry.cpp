/*
 * Applies the field tables of registered component types, filling a component from template JSON
 * or copying a live one to its clone. The stored readers and copiers cast the component unchecked,
 * so callers must pass one of the entry's type. Bad template input throws an AssetError prefixed
 * with the context's current location.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace detail {

void FieldError(const FieldContext& ctx, std::string_view problem)
{
    throw AssetError(fmt::format("{}: {}", ctx.Where(), problem));
}

// An unregistered name throws, but a registered type absent from the object gives null. Derived
// types match too, so the first fit in component order wins.
Component* FindComponentByTypeName(const FieldContext& ctx, GameObject& go, const std::string& typeName)
{
    const ComponentTypeInfo* info = ctx.Registry().Find(typeName);
    if (!info) {
        FieldError(ctx, fmt::format("unknown component type \"{}\"", typeName));
    }
    for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (info->Matches(*c)) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace detail

void ComponentTypeInfo::AddField(FieldEntry entry)
{
    // Replacing in place lets a type redefine an inherited field without leaving two entries.
    for (auto& f : fields_) {
        if (f.name == entry.name) {
            f = std::move(entry);
            return;
        }
    }
    fields_.push_back(std::move(entry));
}

void ComponentTypeInfo::ReadFields(Component& c, const nlohmann::json& fields, FieldContext& ctx) const
{
    if (!fields.is_object()) {
        detail::FieldError(ctx, "fields must be an object");
    }
    // Each field's location is built from this copy, or suffixes would pile up: "X" becomes "X
    // field "a"", then "X field "b"".
    const std::string base = ctx.Where();
    for (const auto& [name, value] : fields.items()) {
        const FieldEntry* entry = nullptr;
        for (const auto& f : fields_) {
            if (f.name == name) {
                entry = &f;
                break;
            }
        }
        ctx.SetWhere(fmt::format("{} field \"{}\"", base, name));
        if (!entry) {
            detail::FieldError(ctx, fmt::format("\"{}\" has no such field", Name()));
        }
        entry->read(c, value, ctx);
    }
    ctx.SetWhere(base);
}

void ComponentTypeInfo::CopyFields(const Component& from, Component& to, const CloneMap& map) const
{
    for (const auto& f : fields_) {
        f.copy(from, to, map);
    }
}

ComponentRegistry& ComponentRegistry::Instance()
{
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentTypeInfo* ComponentRegistry::FindByType(std::type_index type) const
{
    // A type registered under two names yields the first entry, as emplace keeps it.
    const auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
