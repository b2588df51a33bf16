#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

/// A point or an offset. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// An upright box, given by its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool empty() const { return !(width > 0 && height > 0); }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    /// The edges belong to the box. An empty box contains no point.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped box.
    Rect apply(const Rect& box) const;
    /// The map that runs `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    /// The way back. A map that flattens space has none; its inverse gives points that no box contains.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
