#pragma once

#include <iterator>

#include "engine/platform/Chance.h"

namespace dandrelle {

/// From 0 to `count` - 1.
inline int randomBelow(int count) {
    return static_cast<int>(engine::randomNumber() % static_cast<std::uint32_t>(count));
}

/// From `low` to `high`, both included.
inline int randomBetween(int low, int high) {
    return low + randomBelow(high - low + 1);
}

/// From `start` up to `start` + `span`.
inline float randomSpan(float start, float span) {
    constexpr double kOutcomes = 4294967296.0;
    return start + span * static_cast<float>(engine::randomNumber() / kOutcomes);
}

/// One element of a list that is not empty.
template <class List>
const auto& randomOf(const List& list) {
    return *std::next(std::begin(list), randomBelow(static_cast<int>(std::size(list))));
}

}  // namespace dandrelle
