#pragma once

// Captures every log line while it lives (tests assert on what was logged), then
// restores the default sink.
//
//     engine::ScopedLogCapture log;
//     ...
//     EXPECT_TRUE(log.Contains("Error in the handler"));

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

class ScopedLogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    ScopedLogCapture()
    {
        SetLogSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
    }
    ~ScopedLogCapture() { SetLogSink(nullptr); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    std::size_t Count(LogLevel level) const
    {
        std::size_t n = 0;
        for (const auto& l : lines_) {
            n += l.level == level ? 1 : 0;
        }
        return n;
    }
    bool Contains(std::string_view part) const
    {
        for (const auto& l : lines_) {
            if (l.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
