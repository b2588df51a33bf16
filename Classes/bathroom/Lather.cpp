/*
 * Keeps one bubble strength per rub point and mirrors it on the slots of the baby's skeleton.
 */
#include "bathroom/Lather.h"

#include <algorithm>

#include "core/Format.h"

namespace dandrelle {

void Lather::change(Baby& baby, std::size_t point, float change) {
    float& alpha = alphas_.at(point);
    alpha = std::clamp(alpha + change, 0.0F, 1.0F);
    const char* slot = baby.stage() == Stage::Newborn ? "Buuble/%d" : "Bubble/%d";
    // Slots count from 1, so point 0 drives Bubble/1, or Buuble/1 on the newborn.
    setSlotAlpha(baby, getFormatedString(slot, static_cast<int>(point) + 1), alpha);
}

void Lather::changeAll(Baby& baby, float change) {
    for (std::size_t point = 0; point < alphas_.size(); ++point) {
        this->change(baby, point, change);
    }
}

}  // namespace dandrelle
