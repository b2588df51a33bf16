#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Gathers consecutive triangles of one image and hands them to the device in one call.
class Batch {
public:
    explicit Batch(SDL_Renderer* device) : device_(device) {}

    /// Clear patches are left out, and opaque ones are not blended.
    void addPicture(const DeviceImage& image, const Rect& part, const Transform& texelToPixels, const Paint& paint);
    void addTriangles(const DeviceImage& image, std::span<const Vertex> corners, const Transform& worldToPixels,
                      const Paint& paint);
    void flush();

    int calls() const { return calls_; }
    void resetCalls() { calls_ = 0; }

private:
    void use(const DeviceImage& image, bool blended);
    void addQuad(const Rect& part, const Transform& texelToPixels, SDL_Color color);
    SDL_Vertex vertex(Vec2 pixel, Vec2 texel, SDL_Color color) const;

    SDL_Renderer* device_;
    const DeviceImage* image_ = nullptr;
    bool blended_ = true;
    std::vector<SDL_Vertex> vertices_;
    int calls_ = 0;
};

}  // namespace engine
