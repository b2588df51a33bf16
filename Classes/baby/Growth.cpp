/*
 * Compares her growth so far with the stage of the current level and takes at most one step per
 * call, so a gap of two stages needs two calls.
 */
#include "baby/Growth.h"

#include "core/Globals.h"
#include "core/Progress.h"

namespace dandrelle {

std::optional<Stage> takeGrowthStep() {
    const int reached = number(Stage::Newborn) + Can_GrowBaby;
    if (reached >= number(stageAt(Level_Number))) return std::nullopt;
    storeGrowth(static_cast<Stage>(reached + 1));
    store().flush();
    return WhichCharacter;
}

}  // namespace dandrelle
