#pragma once

#include <functional>

#include "room/DecorationCategory.h"
#include "room/Scenery.h"

namespace dandrelle {

/// Adds the room's pictures, all but the lamp. The baby belongs at `z`; what covers her lies one above. `putHerInBed`
/// adds her, and whatever the screen shows with her, after the toys and before the bed's front, which is drawn over
/// her.
void addBedroom(Scenery& scenery, int z, const std::function<void()>& putHerInBed);
/// Squashes the cuddly toy if the touch is on it.
void touchToy(Scenery& scenery, const Touch& touch);

const DecorationCategories& bedroomCategories();

}  // namespace dandrelle
