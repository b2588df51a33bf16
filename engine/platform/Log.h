#pragma once

#include <string_view>

namespace engine {

/// Shown only when the log is verbose.
void logDebug(std::string_view line, std::string_view tag = {});
void logWarning(std::string_view line);

}  // namespace engine
