#pragma once

#include "room/DecorationCategory.h"
#include "room/Scenery.h"

namespace dandrelle {

/// Where the newborn and the toddler sit in the high chair.
inline constexpr Vec2 kSeat{404, 233};
/// Between the chair and the table.
inline constexpr int kSeatZ = 2;

/// Adds the room's pictures. The room and its tutorial lay the table at different heights.
void addFeedingRoom(Scenery& scenery, float tableY, float tableStretch);

const DecorationCategories& feedingRoomCategories();

}  // namespace dandrelle
