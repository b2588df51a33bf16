/*
 * Keeps one bitmap in memory that the engine's renderer draws nodes into, so captures pile up on
 * each other until they are saved or copied into a texture.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/graphics/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : bitmap_(width, height) {}

void RenderTexture::capture(Node& node) {
    renderer().drawInto(bitmap_, &node, {static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)});
}

bool RenderTexture::savePng(const std::filesystem::path& path) const {
    return writePng(bitmap_, path);
}

Ptr<Texture> RenderTexture::texture(const std::string& name) const {
    return std::make_shared<Texture>(name, bitmap_);
}

}  // namespace engine
