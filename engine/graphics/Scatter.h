#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/Chance.h"

namespace engine {

struct Range {
    float min = 0;
    float max = 0;
};

/// Chance for visual effects. It takes one seed from the engine, so the game's luck does not depend on their detail.
class Scatter {
public:
    float within(Range range) {
        const float fraction = static_cast<float>(next()) / static_cast<float>(UINT32_MAX);
        return range.min + (range.max - range.min) * fraction;
    }
    std::size_t below(std::size_t count) { return next() % count; }

private:
    /// A linear congruential generator, whose upper half is random enough for the eye.
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<std::uint32_t>(state_ >> 32);
    }

    std::uint64_t state_ = randomNumber();
};

}  // namespace engine
