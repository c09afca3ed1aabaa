#pragma once

// Template fields that hold a plain record (a struct of fields, such as a wheel's friction
// curve or a vehicle's axle), written in a template as a JSON object of the record's
// fields. Declare the table beside the registration, found by argument lookup:
//
//     const engine::RecordFields<AxleInfo>& RecordFieldsOf(const AxleInfo*)
//     {
//         static const auto table = engine::RecordFields<AxleInfo>()
//             .Field("motor", &AxleInfo::motor).Field("leftWheel", &AxleInfo::leftWheel);
//         return table;
//     }
//     template <> struct engine::FieldTraits<AxleInfo> : engine::RecordTraits<AxleInfo> {};
//
// A missing field keeps its default; an unknown one or a value of the wrong shape throws.

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

template <typename R>
class RecordFields {
public:
    template <typename F>
    RecordFields& Field(std::string name, F R::*member)
    {
        fields_.push_back({std::move(name),
                           [member](R& r, const nlohmann::json& v, const FieldContext& ctx) {
                               FieldTraits<F>::Read(v, r.*member, ctx);
                           },
                           [member](const R& from, R& to, const CloneMap& map) {
                               FieldTraits<F>::Copy(from.*member, to.*member, map);
                           }});
        return *this;
    }

    void Read(const nlohmann::json& v, R& out, const FieldContext& ctx) const
    {
        if (!v.is_object()) {
            detail::FieldError(ctx, "expected an object of fields");
        }
        for (auto it = v.begin(); it != v.end(); ++it) {
            const Entry* e = Find(it.key());
            if (!e) {
                detail::FieldError(ctx, fmt::format("no field \"{}\" in this record", it.key()));
            }
            e->read(out, it.value(), ctx);
        }
    }

    void Copy(const R& from, R& to, const CloneMap& map) const
    {
        for (const auto& e : fields_) {
            e.copy(from, to, map);
        }
    }

private:
    struct Entry {
        std::string name;
        std::function<void(R&, const nlohmann::json&, const FieldContext&)> read;
        std::function<void(const R&, R&, const CloneMap&)> copy;
    };
    const Entry* Find(const std::string& name) const
    {
        for (const auto& e : fields_) {
            if (e.name == name) {
                return &e;
            }
        }
        return nullptr;
    }
    std::vector<Entry> fields_;
};

template <typename R>
struct RecordTraits {
    static void Read(const nlohmann::json& v, R& out, const FieldContext& ctx)
    {
        RecordFieldsOf(static_cast<const R*>(nullptr)).Read(v, out, ctx);
    }
    static void Copy(const R& from, R& to, const CloneMap& map)
    {
        // Plain values first, so fields the table leaves out are copied too.
        to = from;
        RecordFieldsOf(static_cast<const R*>(nullptr)).Copy(from, to, map);
    }
};

}  // namespace engine
