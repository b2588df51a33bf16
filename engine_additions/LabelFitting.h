#pragma once

#include "engine/graphics/Label.h"

namespace dandrelle {

/// Shrinks the label's font, once and in proportion, so that the label fits the width. It never grows it.
void wrapText(engine::Label& label, float width);

}  // namespace dandrelle
