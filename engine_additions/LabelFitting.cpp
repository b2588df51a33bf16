/*
 * Fits labels by lowering their font size, by one calculation for width and by repeated measuring
 * for height.
 */
#include "engine_additions/LabelFitting.h"

#include <algorithm>
#include <cmath>

namespace dandrelle {

void wrapText(engine::Label& label, float width) {
    const float current = label.size().width;
    if (current <= 0) return;
    // Width 100 for a label 200 wide at size 25 gives 12.5, cut to 12.
    const float fitted = std::trunc(width / current * label.fontSize());
    if (fitted < label.fontSize()) label.setFontSize(std::max(fitted, 1.0F));
}

void fitTextHeight(engine::Label& label, float height) {
    while (label.textSize().height > height && label.fontSize() >= 2) {
        label.setFontSize(label.fontSize() - 1);
    }
}

}  // namespace dandrelle
