#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink& currentSink() {
    static LogSink sink = consoleLog(false);
    return sink;
}

}  // namespace

void logDebug(std::string_view line, std::string_view tag) {
    currentSink()(LogLevel::Debug, tag.empty() ? std::string(line) : fmt::format("{}: {}", tag, line));
}

void logWarning(std::string_view line) {
    currentSink()(LogLevel::Warning, line);
}

LogSink consoleLog(bool verbose) {
    return [verbose](LogLevel level, std::string_view line) {
        if (level == LogLevel::Debug && !verbose) return;
        std::fputs(fmt::format("{}{}\n", level == LogLevel::Warning ? "warning: " : "", line).c_str(), stderr);
    };
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace engine
