/*
 * Tests and merges upright boxes, and applies, chains and inverts affine maps. Each function reads
 * its operands and returns a new value, so no state is shared between calls. Boxes are kept as a
 * corner and a size, so a union works on the edges and turns them back into a size at the end.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return !empty() && point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

bool Rect::intersects(const Rect& other) const {
    return !empty() && !other.empty() && x <= other.x + other.width && other.x <= x + width &&
           y <= other.y + other.height && other.y <= y + height;
}

Rect Rect::united(const Rect& other) const {
    // An empty box adds nothing, so its position must not stretch the result.
    if (other.empty()) return *this;
    if (empty()) return other;
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    const float right = std::max(x + width, other.x + other.width);
    const float top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 corner = apply(Vec2{box.x, box.y});
    // The two sides are mapped without the translation, and a negative part moves the corner. A 4
    // by 2 box at the origin under a = d = 0, b = 1, c = -1 gives across (0, 4) and up (-2, 0),
    // hence corner (-2, 0) and size 2 by 4.
    const Vec2 across{a * box.width, b * box.width};
    const Vec2 up{c * box.height, d * box.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // Far outside every box, yet finite, so that a node placed there can be placed again.
        constexpr float kNowhere = -1e9f;
        return {0, 0, 0, 0, kNowhere, kNowhere};
    }
    // With a = d = 2, b = c = 0 and tx = 10, the determinant is 4 and the new tx is -20 / 4 = -5,
    // which takes x = 10 back to 0.
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

}  // namespace engine
