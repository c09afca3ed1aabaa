/*
 * Turns the manifest text into a VersionData, or throws std::runtime_error when its shape is
 * wrong. FromJson parses the text, insists on an object at the top, and reads the fields through
 * Text and TextList, which treat a missing or null field as empty but refuse one of the wrong
 * type.
 */
#include "app/VersionData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::string Text(const json& obj, const char* name)
{
    const auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw std::runtime_error(std::string("version manifest: \"") + name + "\" is not a string");
    }
    return it->get<std::string>();
}

std::vector<std::string> TextList(const json& obj, const char* name)
{
    std::vector<std::string> out;
    const auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) {
        return out;
    }
    if (!it->is_array()) {
        throw std::runtime_error(std::string("version manifest: \"") + name + "\" is not a list");
    }
    // One bad entry refuses the whole list: "ask": null reads as empty, but "ask": [null] throws.
    for (const auto& v : *it) {
        if (!v.is_string()) {
            throw std::runtime_error(std::string("version manifest: \"") + name + "\" holds a value that is not a string");
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

}  // namespace

VersionData VersionData::FromJson(std::string_view text)
{
    json root;
    try {
        // The manifest is flat; anything nested deeply is not one.
        root = json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t, json&) {
            if (depth > 8) {
                // This is not a json::exception, so it passes the handler below with its message
                // unchanged.
                throw std::runtime_error("version manifest: nested too deeply");
            }
            return true;
        });
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("version manifest: not valid JSON (") + e.what() + ")");
    }
    // Valid JSON such as [] would otherwise find no fields and read as a manifest with everything
    // empty.
    if (!root.is_object()) {
        throw std::runtime_error("version manifest: not an object");
    }
    VersionData data;
    data.curVer = Text(root, "curVer");
    data.downloadUrl = Text(root, "downloadUrl");
    data.must = TextList(root, "must");
    data.ask = TextList(root, "ask");
    return data;
}
