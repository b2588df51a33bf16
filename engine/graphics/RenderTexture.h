#pragma once

#include <filesystem>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An off-screen picture that nodes can be drawn into, one pixel to a unit.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    /// Draws the node and its children with its own transform, not its parents'.
    void capture(Node& node);
    /// Writes an RGB PNG without alpha, whole or not at all. False when it could not be written.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;
    /// What has been captured, for a sprite to show. It outlives this object.
    Ptr<Texture> texture(const std::string& name) const;

private:
    Bitmap bitmap_;
};

}  // namespace engine
