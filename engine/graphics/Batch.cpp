/*
 * Gathers pictures and triangles in one vertex list and draws it with a single SDL_RenderGeometry
 * call for as long as the image and the blending stay the same. use has to come before vertices
 * are added: it flushes when either changes, and vertex reads the image that it sets. The last
 * vertices gathered are drawn only by a flush from the caller, which must come while their image
 * still exists.
 */
#include "engine/graphics/Batch.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/DeviceImage.h"

namespace engine {
namespace {

/// Colours are multiplied by their alpha beforehand, so the filter cannot bleed the black of clear pixels into edges.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Light is colour without alpha: under the same blending it is added and hides nothing.
SDL_Color vertexColor(const Paint& paint, float fade = 1) {
    // Half alpha turns a tint of 200 into 100 and the vertex alpha into 128; an additive paint
    // gets the same colours but alpha 0.
    const float alpha = std::clamp(paint.alpha * fade, 0.f, 1.f);
    const auto scaled = [alpha](float channel) { return static_cast<Uint8>(std::lround(channel * alpha)); };
    return {scaled(paint.tint.r), scaled(paint.tint.g), scaled(paint.tint.b), scaled(paint.additive ? 0.f : 255.f)};
}

// Rectangles that do not meet give a negative size: 0 to 10 and 20 to 30 give x 20 and width -10.
Rect overlap(const Rect& one, const Rect& other) {
    const float x = std::max(one.x, other.x);
    const float y = std::max(one.y, other.y);
    return {x, y, std::min(one.x + one.width, other.x + other.width) - x,
            std::min(one.y + one.height, other.y + other.height) - y};
}

}  // namespace

void Batch::addPicture(const DeviceImage& image, const Rect& part, const Transform& texelToPixels, const Paint& paint) {
    const Coverage& coverage = image.coverage();
    const SDL_Color color = vertexColor(paint);
    const Rect shown = overlap(part, coverage.bounds);

    // Turned patches would show cracks where they meet, and the regions of an atlas are better off in one call.
    const bool upright = texelToPixels.b == 0 && texelToPixels.c == 0;
    if (!upright || shown != coverage.bounds) {
        use(image, true);
        addQuad(shown, texelToPixels, color);
        return;
    }
    for (const Rect& patch : coverage.opaque) {
        // A faded or additive paint has a vertex alpha below 255 and needs blending even where the
        // image is opaque.
        use(image, color.a < 255);
        addQuad(patch, texelToPixels, color);
    }
    for (const Rect& patch : coverage.blended) {
        use(image, true);
        addQuad(patch, texelToPixels, color);
    }
}

void Batch::addTriangles(const DeviceImage& image, std::span<const Vertex> corners, const Transform& worldToPixels,
                         const Paint& paint) {
    use(image, true);
    for (const Vertex& corner : corners) {
        vertices_.push_back(
            vertex(worldToPixels.apply(corner.position), corner.texel, vertexColor(paint, corner.alpha)));
    }
}

void Batch::flush() {
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(image_->handle(), blended_ ? premultipliedBlending() : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(device_, image_->handle(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
    ++calls_;
}

void Batch::use(const DeviceImage& image, bool blended) {
    // Drawn before the members change, because flush uses them for the vertices gathered so far.
    if (&image != image_ || blended != blended_) flush();
    image_ = &image;
    blended_ = blended;
}

void Batch::addQuad(const Rect& part, const Transform& texelToPixels, SDL_Color color) {
    if (part.empty()) return;
    const auto corner = [&](float x, float y) { return vertex(texelToPixels.apply(Vec2{x, y}), {x, y}, color); };
    const SDL_Vertex topLeft = corner(part.x, part.y);
    const SDL_Vertex topRight = corner(part.x + part.width, part.y);
    const SDL_Vertex bottomRight = corner(part.x + part.width, part.y + part.height);
    const SDL_Vertex bottomLeft = corner(part.x, part.y + part.height);
    // Two triangles that share the diagonal from top left to bottom right, written out as six
    // corners because no indices are passed.
    vertices_.insert(vertices_.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

SDL_Vertex Batch::vertex(Vec2 pixel, Vec2 texel, SDL_Color color) const {
    // Texture coordinates span the coverage bounds, not the whole image: with bounds from x 32 and
    // 64 wide, texel 48 gives (48 - 32) / 64 = 0.25.
    const Rect& stored = image_->coverage().bounds;
    const float u = std::clamp((texel.x - stored.x) / stored.width, 0.f, 1.f);
    const float v = std::clamp((texel.y - stored.y) / stored.height, 0.f, 1.f);
    return {{pixel.x, pixel.y}, color, {u, v}};
}

}  // namespace engine
