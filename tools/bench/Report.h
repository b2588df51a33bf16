#pragma once

#include <string_view>

namespace dandrelle::bench {

/// Runs the trials whose names hold the text, each in a new process, and prints their figures beside the targets.
/// Returns how many targets were missed.
int printReport(std::string_view only);

}  // namespace dandrelle::bench
