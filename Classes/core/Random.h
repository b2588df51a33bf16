#pragma once

#include <iterator>
#include <utility>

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

/// Puts the list in random order, the same on every platform for a given seed.
template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[randomBetween(0, last)]);
    }
}

}  // namespace dandrelle
