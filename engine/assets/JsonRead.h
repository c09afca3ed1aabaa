#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// Helpers for reading content files: every fault becomes an AssetError whose text
// names the file (what) and the place, so a broken file is easy to find.
namespace json_read {

// Parses JSON, refusing nesting deeper than maxDepth (so hostile files cannot
// exhaust the stack of the readers that walk them).
nlohmann::json Parse(std::string_view text, const std::string& what, int maxDepth = 64);

const nlohmann::json& Member(const nlohmann::json& obj, const char* name, const std::string& where);
const nlohmann::json* OptionalMember(const nlohmann::json& obj, const char* name, const std::string& where);
std::string String(const nlohmann::json& v, const std::string& where);
float Float(const nlohmann::json& v, const std::string& where);  // finite numbers only
int Int(const nlohmann::json& v, const std::string& where);      // whole numbers in int range
bool Bool(const nlohmann::json& v, const std::string& where);
glm::vec2 Vec2(const nlohmann::json& v, const std::string& where);
glm::vec3 Vec3(const nlohmann::json& v, const std::string& where);
glm::vec4 Vec4(const nlohmann::json& v, const std::string& where);  // also [r,g,b] with alpha 1
const nlohmann::json& Array(const nlohmann::json& v, const std::string& where);
const nlohmann::json& Object(const nlohmann::json& v, const std::string& where);

}  // namespace json_read

}  // namespace engine
