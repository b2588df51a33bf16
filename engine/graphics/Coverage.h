#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Where a picture shows something, in pixels from its top left. Without a graphics card every pixel of a quad costs
/// time, and a blended one more, while the window-sized pictures of a room are mostly clear or mostly opaque.
struct Coverage {
    /// Around all the patches.
    Rect bounds;
    /// Patches that hide what is behind them, also when filtered.
    std::vector<Rect> opaque;
    /// The other patches that are not wholly clear.
    std::vector<Rect> blended;

    /// A small picture is one blended patch, so that its quads share a call.
    static Coverage of(const Bitmap& bitmap);
};

}  // namespace engine
