#pragma once

// The baby's four needs, kept in the drawer's rings, and the wish that follows from them.
#include "hud/RoomDrawer.h"

namespace dandrelle {

/// From 0 to 100, in the order of `kNeedRooms`.
using NeedLevels = std::array<float, kNeedRooms.size()>;

/// The room of the lowest bar, or the dress-up room when all are above half. A later bar wins only when it lies below
/// the whole-number part of the lowest so far.
RoomNumber wishFor(const NeedLevels& levels);

void loadNeeds(RoomDrawer& drawer);
/// One step: every bar drains, except that sleep fills while she sleeps. Stores them and sets the wish.
void advanceNeeds(RoomDrawer& drawer);

}  // namespace dandrelle
