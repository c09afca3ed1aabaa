#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every log line. The default sink prints to standard error; tests swap in
// a capturing sink (see ScopedLogCapture) to assert on what was logged.
using LogSink = std::function<void(LogLevel, std::string_view)>;

void SetLogSink(LogSink sink);  // an empty sink restores the default
// Every line reaches the sink made safe: control characters (C0, DEL, C1) and bytes
// that are not UTF-8 written as escapes (\n, \x1b), so no text from outside can
// forge a line or drive a terminal, and a line longer than MaxLogLineLength cut with
// its length shown, so none can fill the disk.
void LogLine(LogLevel level, std::string_view text);
inline constexpr std::size_t MaxLogLineLength = 4096;

// A value from outside (a route, a server's error text, an address) shortened for a
// log line: at most maxLength bytes, and a cut value ends with "...(N bytes)".
std::string LogValue(std::string_view value, std::size_t maxLength = 160);
// The line as LogLine hands it to the sink.
std::string SafeLogText(std::string_view text);

inline void LogInfo(std::string_view text) { LogLine(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { LogLine(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { LogLine(LogLevel::Error, text); }

// Logs an exception as an error line: its type-independent message (what()),
// or "unknown exception" for a throw of something that is not a std::exception.
void LogException(std::exception_ptr ex);
std::string ExceptionMessage(std::exception_ptr ex);

template <typename... Args>
void LogInfoF(fmt::format_string<Args...> f, Args&&... args)
{
    LogInfo(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarningF(fmt::format_string<Args...> f, Args&&... args)
{
    LogWarning(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogErrorF(fmt::format_string<Args...> f, Args&&... args)
{
    LogError(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine
