#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/Geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct SurfaceOptions {
    std::string title{};
    /// Never shown and needs no display; for captures and tests.
    bool offscreen = false;
    /// In pixels. When empty, the largest of the shape below that fits the screen.
    Size size{};
    /// Width over height, of the window as it opens and of the picture that it shows whatever its shape.
    float shape = 3.f / 5;
    /// Whether presenting a frame waits for the display.
    bool waitsForDisplay = true;
    ContextAttributes attributes{};
};

/// A resizable window, or its off-screen stand-in, with the device that draws on it.
class Surface {
public:
    /// Starts SDL's video and events. Throws `std::runtime_error` with a message for the player when it cannot open.
    explicit Surface(const SurfaceOptions& options);

    SDL_Window* window() const { return window_.get(); }
    /// In the units of mouse events.
    Size size() const;
    /// Where the game is shown: the largest box of the surface's shape in the middle of the window, in whole units of
    /// mouse events and, like them, from the window's top left. Plain bars fill the rest.
    Rect picture() const;
    /// The same in the device's pixels, of which a dense display has more than units.
    Rect picturePixels() const;
    /// Whoever makes a texture on it keeps a weak pointer, since the device takes its textures with it.
    const std::shared_ptr<SDL_Renderer>& device() const { return device_; }

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };

    VideoSystem video_;
    float shape_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> device_;
};

/// The engine's surface. The first call opens it.
Surface& surface();

}  // namespace engine
