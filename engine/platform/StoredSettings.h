#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device's key-value store of ints, floats and strings. Every change is written
// through at once, atomically (a temporary file beside the real one, then a rename),
// so a crash never leaves a half-written file and nothing set is lost. The file is
// readable by its owner only: it holds the login token.
class StoredSettings {
public:
    explicit StoredSettings(std::filesystem::path file);

    // The process-wide store, kept as "settings.json" in the application's data folder.
    // Opened on first use; ResetDefault forgets it so the next use opens it again
    // (tests point the data folder elsewhere first).
    static StoredSettings& Default();
    static void ResetDefault();

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now (the setters already do; this is for callers that want the
    // write to be explicit).
    void Save();

    const std::filesystem::path& File() const { return file_; }

    // Parses the text of a settings file; throws std::runtime_error with a clear message
    // on anything that is not a settings file. Public so the fuzz target can reach it.
    using Value = std::variant<int32_t, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;
    static Map Parse(std::string_view text);
    static std::string Serialize(const Map& values);

private:
    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    Map values_;
};

}  // namespace engine
