/*
 * Shows a part of a texture, either as one stretched picture or, while a warp is set, as a grid of
 * triangles built anew for each draw. Setting a texture selects all of it and resizes the node, so
 * a smaller part must be chosen afterwards.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(const std::string& picture) : Sprite(textures().load(picture)) {}

Sprite::Sprite(Ptr<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setPicture(const std::string& picture) {
    setTexture(textures().load(picture));
}

void Sprite::setTexture(Ptr<Texture> texture) {
    texture_ = std::move(texture);
    setTextureRect(texture_ ? texture_->whole() : Rect{});
}

void Sprite::setTextureRect(Rect part) {
    part_ = part;
    setSize({part.width, part.height});
}

std::string Sprite::picture() const {
    return texture_ ? texture_->name() : std::string();
}

void Sprite::setWarp(int columns, std::vector<Vec2> offsets) {
    warpColumns_ = columns;
    warpOffsets_ = std::move(offsets);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!warpOffsets_.empty()) {
        drawWarped(renderer, toWorld);
        return;
    }
    // Mirrors in place: a part 40 wide becomes a box that starts at 40 and runs back to 0.
    const Rect box =
        flippedX_ ? Rect{part_.width, 0, -part_.width, part_.height} : Rect{0, 0, part_.width, part_.height};
    renderer.drawPicture(texture_, part_, box, toWorld, Paint::of(*this));
}

void Sprite::drawWarped(Renderer& renderer, const Transform& toWorld) const {
    // A grid has one more point than cells each way: 12 offsets at 3 columns make 12 / 4 - 1 = 2
    // rows.
    const int rows = static_cast<int>(warpOffsets_.size()) / (warpColumns_ + 1) - 1;
    const Vec2 extent{part_.width, part_.height};
    const auto corner = [&](int column, int row) {
        const Vec2 flat = extent * Vec2(column, row) / Vec2(warpColumns_, rows);
        const int index = row * (warpColumns_ + 1) + column;
        // Row 0 is the bottom, but texels count from the top, so its points read the part's lower
        // edge. Positions are put in world space here because drawTriangles takes no transform.
        return Vertex{toWorld.apply(flat + warpOffsets_[static_cast<std::size_t>(index)]),
                      {part_.x + (flippedX_ ? extent.x - flat.x : flat.x), part_.y + extent.y - flat.y}};
    };
    std::vector<Vertex> corners;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < warpColumns_; ++x) {
            corners.insert(corners.end(), {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1),  //
                                           corner(x, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
    renderer.drawTriangles(texture_, corners, Paint::of(*this));
}

}  // namespace engine
