#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink& Sink()
{
    static LogSink sink;
    return sink;
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void LogLine(LogLevel level, std::string_view text)
{
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

std::string ExceptionMessage(std::exception_ptr ex)
{
    if (!ex) {
        return "no exception";
    }
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(std::exception_ptr ex) { LogError(ExceptionMessage(ex)); }

}  // namespace engine
