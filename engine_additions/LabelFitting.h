#pragma once

#include "engine/graphics/Label.h"

namespace dandrelle {

/// Shrinks the label's font, once and in proportion, so that the label fits the width. It never grows it.
void wrapText(engine::Label& label, float width);
/// Shrinks the font of a label with a box until its wrapped text is no higher than this.
void fitTextHeight(engine::Label& label, float height);

}  // namespace dandrelle
