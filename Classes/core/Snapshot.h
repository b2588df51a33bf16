#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Draws the screen at the window's size and saves it as `kSavedPicture` in the writable directory.
/// Returns the picture, or null when it could not be written: that is logged, and no older picture is left in its
/// place.
Ptr<Texture> saveSnapshot(Node& screen);

}  // namespace dandrelle
