/*
 * Draws a picture as three by three parts, each matched to a box on the node. Both grids take
 * their borders from thirds of the picture, so the corners keep their size and the middle row and
 * column take up the rest.
 */
#include "engine/graphics/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// The four edges of three slices, whose outer two are `border` long where there is room.
std::array<float, 4> edges(float length, float border) {
    // A node too small for both borders halves them: a length of 20 with a border of 15 gives 0,
    // 10, 10, 20, with an empty middle.
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

}  // namespace

NineSlice::NineSlice(const std::string& picture, Size size) : texture_(textures().load(picture)) {
    setAnchor({0.5f, 0.5f});
    setSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    const Size source = texture_->size();
    const auto us = edges(source.width, source.width / 3);
    const auto vs = edges(source.height, source.height / 3);
    const auto xs = edges(size().width, source.width / 3);
    const auto ys = edges(size().height, source.height / 3);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            const Rect box{xs[column], size().height - ys[row + 1], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            renderer.drawPicture(texture_, part, box, toWorld, Paint::of(*this));
        }
    }
}

}  // namespace engine
