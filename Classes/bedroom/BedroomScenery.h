#pragma once

#include "room/DecorationCategory.h"
#include "room/Scenery.h"

namespace dandrelle {

/// Adds the room's pictures, all but the lamp. The baby belongs at `z`; what covers her lies one above.
void addBedroom(Scenery& scenery, int z);
/// Squashes the cuddly toy if the touch is on it.
void touchToy(Scenery& scenery, const Touch& touch);

const DecorationCategories& bedroomCategories();

}  // namespace dandrelle
