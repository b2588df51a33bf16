#pragma once

#include <optional>

#include "core/Common.h"

namespace dandrelle {

/// If the level has outgrown her, takes one growth step, saves it at once, and returns her new stage.
std::optional<Stage> takeGrowthStep();

}  // namespace dandrelle
