#pragma once

#include "baby/Baby.h"
#include "room/DecorationCategory.h"
#include "room/Scenery.h"

namespace dandrelle {

inline constexpr Vec2 kFeatherHome{562, 541};
inline constexpr Vec2 kHearth{727, 393};
inline constexpr Vec2 kBabySpot{397, 194};

/// Adds the room's pictures. Returns the feather's shadow.
Ptr<Sprite> addLivingRoom(Scenery& scenery, float floorStretch, float lampX);
/// The faint shadow that the newborn sits in.
void addPillowShadow(Scenery& scenery);

const DecorationCategories& livingRoomCategories();

}  // namespace dandrelle
