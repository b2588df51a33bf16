/*
 * Renders a screen into an off-screen canvas, writes it as a PNG and returns the canvas's picture
 * as a texture.
 */
#include "core/Snapshot.h"

#include "core/demoClass.h"
#include "engine/graphics/RenderTexture.h"

namespace dandrelle {

Ptr<Texture> saveSnapshot(Node& screen) {
    // Unused textures go first, to make room before the canvas of the window's size is allocated.
    textures().removeUnused();
    const Size window = director().windowSize();
    RenderTexture canvas(static_cast<int>(window.width), static_cast<int>(window.height));
    canvas.capture(screen);

    const auto path = files().writableDirectory() / kSavedPicture;
    if (canvas.savePng(path)) return canvas.texture(kSavedPicture);

    logWarning("The picture could not be saved as " + path.string());
    // With an error code passed in, these calls report file system errors without throwing, so a
    // failed removal still ends in the null return.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    return nullptr;
}

}  // namespace dandrelle
