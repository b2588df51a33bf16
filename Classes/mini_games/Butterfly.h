#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Adds a butterfly that comes in from the right, and flies from one random point to the next without end.
void AddButterfly(Node& screen);

}  // namespace dandrelle
