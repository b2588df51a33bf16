#pragma once

// All on the map that takes no touch.
#include "core/Common.h"

namespace dandrelle {

/// The trees between the houses, most of which sway.
void addMapTrees(Node& map);
/// Clouds and sparkles. They belong to the screen, so they stay put when the map is dragged.
void addMapSky(Node& screen);
/// A meter beside each room that has a need bar, showing its stored value.
void addNeedMeters(Node& map);
/// The treetops along the bottom edge, in front of everything.
void addForegroundTrees(Node& map);

}  // namespace dandrelle
