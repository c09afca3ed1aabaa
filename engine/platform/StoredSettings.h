#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The device's key-value store of ints, floats and strings. Every change is written
// through at once, atomically (a temporary file beside the real one, then a rename),
// so a crash never leaves a half-written file and nothing set is lost. The file is
// readable by its owner only: it holds the login token, and the data folder it is made
// in is owner-only too.
//
// The store never stops the game: a write that fails is logged with the file's name and
// the value stays in memory for the rest of the run; a file that cannot be a settings
// file (not a regular file, larger than MaxFileBytes, not a settings object) is set
// aside as "<file>.bad" and the run starts with nothing stored; one entry of a wrong
// type or a bad value (a float that is not a finite number) is dropped alone, with a
// warning, and the others are kept.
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
    // write to be explicit). False when it could not be written; that is logged.
    bool Save();

    // Settings files are a few kilobytes; anything past this is not one.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    const std::filesystem::path& File() const { return file_; }

    // Parses the text of a settings file; throws std::runtime_error with a clear message
    // when the text is not a settings object at all. An entry that is not a typed value
    // is left out, and its key added to dropped when given. Public so the fuzz target can
    // reach it.
    using Value = std::variant<int32_t, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;
    static Map Parse(std::string_view text, std::vector<std::string>* dropped = nullptr);
    static std::string Serialize(const Map& values);

private:
    void Load();
    void SetAside(const std::string& why);
    void Write();  // throws on failure
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    Map values_;
    bool keepFile_ = false;  // there but unreadable: never replaced
};

}  // namespace engine
