/*
 * Replaces the log sink on construction, sorts the lines into warnings and the rest, and puts the
 * previous sink back on destruction, so nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

/// Collects the log while it exists.
class LogCapture {
public:
    LogCapture() = default;
    ~LogCapture() { setLogSink(std::move(previous_)); }
    // The sink holds `this`, so the object must stay where it is.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> debugLines;

private:
    // Declared after the two lists, so they exist before the first line can arrive.
    LogSink previous_ = setLogSink([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Warning ? warnings : debugLines).emplace_back(line);
    });
};

}  // namespace engine
