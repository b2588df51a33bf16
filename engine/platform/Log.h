#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Shown only when the log is verbose.
void logDebug(std::string_view line, std::string_view tag = {});
void logWarning(std::string_view line);

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Writes to the standard error stream. The log starts as one that is not verbose.
LogSink consoleLog(bool verbose);
/// Returns the sink that it replaces.
LogSink setLogSink(LogSink sink);

}  // namespace engine
