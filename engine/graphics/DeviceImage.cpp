/*
 * Copies the part of a bitmap inside its coverage's bounds into a texture of the renderer, and
 * owns that texture. Failure is not reported here: the handle stays null for an empty picture and
 * for a refused texture alike.
 */
#include "engine/graphics/DeviceImage.h"

#include <SDL.h>

namespace engine {

DeviceImage::DeviceImage(const std::shared_ptr<SDL_Renderer>& device, const Bitmap& bitmap, Coverage coverage, Use use)
    : device_(device), coverage_(std::move(coverage)) {
    const Rect& bounds = coverage_.bounds;
    if (bounds.empty()) return;
    handle_ = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_ARGB8888,
                                use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                static_cast<int>(bounds.width), static_cast<int>(bounds.height));
    if (handle_ == nullptr) return;

    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    // The pitch is that of a whole bitmap row, so each copied row starts bounds.x pixels into its
    // own.
    const auto firstRow = bitmap.row(static_cast<int>(bounds.y));
    SDL_UpdateTexture(handle_, nullptr, &firstRow[static_cast<std::size_t>(bounds.x)],
                      static_cast<int>(firstRow.size_bytes()));
}

DeviceImage::~DeviceImage() {
    // SDL frees a renderer's textures with it, so a handle that outlives the device must be left
    // alone.
    if (handle_ != nullptr && !device_.expired()) SDL_DestroyTexture(handle_);
}

std::size_t DeviceImage::bytes() const {
    return static_cast<std::size_t>(coverage_.bounds.width * coverage_.bounds.height) * sizeof(std::uint32_t);
}

}  // namespace engine
