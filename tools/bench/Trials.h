#pragma once

// Each trial launches the game, and needs a process in which nothing has been loaded yet. Times are in milliseconds.
#include "tools/bench/Measuring.h"
#include "tools/bench/Views.h"

namespace dandrelle::bench {

/// `firstPictureAt`.
Figures measureStart();
/// `enter`, up to the first frame; then over ten seconds of the game the `frame`'s median, its 99th percentile
/// `slowFrame`, and the mean `step`.
Figures measureView(const View& view);
/// `nextLevel`: the slowest change of level in the games that build a scene for each.
Figures measureNextLevel();
/// `longestFrame` from the tap that opens it, with her name as given.
Figures measureOpening(const Opening& opening, std::string_view name);
/// `memory`, in megabytes: the peak after every view and every decoration, at each of her ages.
Figures measureMemory();
/// `frames` drawn and `load` in percent of a core, while the window is out of sight.
Figures measureMinimised();

}  // namespace dandrelle::bench
