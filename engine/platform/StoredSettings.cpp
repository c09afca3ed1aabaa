#include "engine/platform/StoredSettings.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

// One entry per key, tagged with its type, so a key read as another type answers the
// default, as the engine's store does.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

std::unique_ptr<StoredSettings>& DefaultStore()
{
    static std::unique_ptr<StoredSettings> store;
    return store;
}

void WriteAll(int fd, const std::string& text, const std::filesystem::path& tmp)
{
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "cannot write " + tmp.string());
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

// A stored float is a finite single-precision number: anything else (a number past the
// float range, or no number at all) is a bad value, as a wrong type is.
std::optional<float> FiniteFloat(const nlohmann::json& v)
{
    if (!v.is_number()) {
        return std::nullopt;
    }
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(d);
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

StoredSettings& StoredSettings::Default()
{
    auto& store = DefaultStore();
    if (!store) {
        store = std::make_unique<StoredSettings>(Application::DataFolder() / "settings.json");
    }
    return *store;
}

void StoredSettings::ResetDefault() { DefaultStore().reset(); }

int32_t StoredSettings::GetInt(std::string_view key, int32_t defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::string(defaultValue);
    }
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value)) {
        // It would be set aside as a bad entry at the next start anyway; the value stored
        // before stays.
        LogWarningF("[StoredSettings] setting \"{}\" is not set: {} is not a finite number", key, value);
        return;
    }
    Set(key, value);
}
void StoredSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool StoredSettings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void StoredSettings::DeleteKey(std::string_view key)
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    Save();
}

void StoredSettings::DeleteAll()
{
    values_.clear();
    Save();
}

void StoredSettings::Set(std::string_view key, Value value)
{
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) {
            return;
        }
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Save();
}

StoredSettings::Map StoredSettings::Parse(std::string_view text, std::vector<std::string>* dropped)
{
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        throw std::runtime_error("settings file is not valid JSON");
    }
    if (!doc.is_object()) {
        throw std::runtime_error("settings file is not a JSON object");
    }
    Map values;
    for (const auto& [key, entry] : doc.items()) {
        std::optional<Value> value;
        if (entry.is_object() && entry.size() == 1) {
            const std::string& type = entry.begin().key();
            const nlohmann::json& v = entry.begin().value();
            if (type == kInt && v.is_number_integer()) {
                const bool fits = v.is_number_unsigned()
                                      ? v.get<uint64_t>() <= INT32_MAX
                                      : (v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX);
                if (fits) {
                    value = static_cast<int32_t>(v.get<int64_t>());
                }
            } else if (type == kFloat) {
                if (const auto f = FiniteFloat(v)) {
                    value = *f;
                }
            } else if (type == kString && v.is_string()) {
                value = v.get<std::string>();
            }
        }
        if (value) {
            values.emplace(key, std::move(*value));
        } else if (dropped) {
            dropped->push_back(key);
        }
    }
    return values;
}

std::string StoredSettings::Serialize(const Map& values)
{
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            doc[key] = {{kInt, *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            // Through double exactly, so the float reads back bit for bit. The store holds
            // finite floats only (SetFloat refuses others); one that got here anyway is left
            // out rather than written as a value no reader takes.
            if (std::isfinite(*f)) {
                doc[key] = {{kFloat, static_cast<double>(*f)}};
            }
        } else {
            doc[key] = {{kString, std::get<std::string>(value)}};
        }
    }
    // Replace invalid UTF-8 rather than fail the whole write over one odd value.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StoredSettings::Load()
{
    const RegularFile::Contents read = RegularFile::Read(file_, MaxFileBytes);
    switch (read.status) {
    case RegularFile::Status::Ok: break;
    case RegularFile::Status::Missing: return;  // a first start: nothing stored yet
    case RegularFile::Status::Unreadable:
        // Not damaged, only closed to us: left where it is, and never written over (it may
        // hold the login token). The run goes on with its settings in memory.
        LogWarningF("[StoredSettings] {} cannot be read ({}); starting with no stored settings",
                    file_.filename().string(), read.error);
        keepFile_ = true;
        return;
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::TooLarge: SetAside(read.error); return;
    }
    std::vector<std::string> dropped;
    try {
        values_ = Parse(read.text, &dropped);
    } catch (const std::exception& e) {
        SetAside(e.what());
        return;
    }
    // Names only: a value may be a credential.
    for (const auto& key : dropped) {
        LogWarningF("[StoredSettings] {}: setting \"{}\" has a bad type or value and is dropped",
                    file_.filename().string(), key);
    }
}

void StoredSettings::SetAside(const std::string& why)
{
    // A damaged file is set aside rather than overwritten, so it can still be looked at.
    LogWarningF("[StoredSettings] {}: {}; set aside, starting with no stored settings", file_.filename().string(), why);
    std::error_code ec;
    std::filesystem::rename(file_, file_.string() + ".bad", ec);
    if (ec) {
        // Whatever stands there is never read; the next write replaces the path.
        std::filesystem::remove(file_, ec);
    }
    values_.clear();
}

bool StoredSettings::Save()
{
    if (keepFile_) {
        LogErrorF("[StoredSettings] {} is not written: it could not be read, and writing would replace it; the "
                  "settings stay in memory for this run",
                  file_.string());
        return false;
    }
    try {
        Write();
        return true;
    } catch (const std::exception& e) {
        LogErrorF("[StoredSettings] cannot write {}: {}; the settings stay in memory for this run", file_.string(),
                  e.what());
        return false;
    }
}

void StoredSettings::Write()
{
    std::error_code ec;
    if (file_.has_parent_path()) {
        RegularFile::CreateOwnerOnlyFolder(file_.parent_path(), ec);
        if (ec) {
            throw std::system_error(ec, "cannot create " + file_.parent_path().string());
        }
    }
    const std::string text = Serialize(values_);
    const std::filesystem::path tmp = file_.string() + ".tmp";
    ::unlink(tmp.c_str());  // a leftover from a crash; O_EXCL below wants it gone
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + tmp.string());
    }
    try {
        ::fchmod(fd, S_IRUSR | S_IWUSR);  // whatever the umask says
        WriteAll(fd, text, tmp);
        if (::fsync(fd) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot flush " + tmp.string());
        }
    } catch (...) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw std::system_error(err, std::generic_category(), "cannot replace " + file_.string());
    }
}

}  // namespace engine
