#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/scene/Geometry.h"

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glm

namespace engine {

inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.width << " by " << box.height << " at (" << box.x << ", " << box.y << ')';
}

/// A point within a hundredth of a unit of this one.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

}  // namespace engine
