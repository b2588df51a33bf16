/*
 * Moves the needs by one step, stores them and derives the wish. The levels live in the drawer's
 * rings, so loadNeeds has to fill these before advanceNeeds first runs.
 */
#include "hud/Needs.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Progress.h"

namespace dandrelle {

namespace {

constexpr double kDrainPerStep = 0.01;
constexpr double kRestPerStep = 0.04;
constexpr float kContentAbove = 50;

}  // namespace

RoomNumber wishFor(const NeedLevels& levels) {
    if (std::ranges::min(levels) > kContentAbove) return RoomNumber::DressUp;
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // With 30.5, 30.2, 29.9 and 40, the second is not below 30 but the third is, so the
        // bathroom wins.
        if (levels.at(i) < std::trunc(levels.at(lowest))) lowest = i;
    }
    return kNeedRooms.at(lowest);
}

void loadNeeds(RoomDrawer& drawer) {
    for (const RoomNumber room : kNeedRooms) {
        drawer.ring(room).setPercent(store().getFloat(needKey(room)));
    }
}

void advanceNeeds(RoomDrawer& drawer) {
    NeedLevels levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const RoomNumber room = kNeedRooms.at(i);
        const double change = room == RoomNumber::Bedroom && Is_Sleep ? kRestPerStep : -kDrainPerStep;
        Gauge& ring = drawer.ring(room);
        ring.setPercent(static_cast<float>(ring.percent() + change));
        // Read back from the ring, so the wish follows the level that is shown and stored.
        levels.at(i) = ring.percent();
        store().setFloat(needKey(room), ring.percent());
    }
    WhichLevelPopup = wishFor(levels);
}

}  // namespace dandrelle
