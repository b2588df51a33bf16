#pragma once

#include <memory>

#include "engine/graphics/Coverage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture's pixels on the drawing device, without the margin outside its coverage's bounds.
class DeviceImage {
public:
    enum class Use { Source, Target };

    DeviceImage(const std::shared_ptr<SDL_Renderer>& device, const Bitmap& bitmap, Coverage coverage,
                Use use = Use::Source);
    ~DeviceImage();
    DeviceImage(const DeviceImage&) = delete;
    DeviceImage& operator=(const DeviceImage&) = delete;

    /// Null when the picture is all clear, or the device refused it.
    SDL_Texture* handle() const { return handle_; }
    const Coverage& coverage() const { return coverage_; }
    std::size_t bytes() const;

private:
    std::weak_ptr<SDL_Renderer> device_;
    Coverage coverage_;
    SDL_Texture* handle_ = nullptr;
};

}  // namespace engine
