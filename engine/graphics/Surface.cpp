/*
 * Opens a window, hidden when off-screen, with an accelerated SDL renderer, and works out where a
 * picture of fixed shape lies in it. Video starts first, then come the window and its device; a
 * failure at any of these steps throws, and what was already made is released. One function places
 * the picture in both window units and device pixels, so the two follow the same rule.
 */
#include "engine/graphics/Surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool fellBackOnBlindDriver() {
    // Call this only once video has started, since SDL returns null before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set means that the blind driver was asked for, by the off-screen option or by
    // the environment, and is no fallback.
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size largestThatFits(float shape) {
    constexpr int kTitleBarHeight = 64;
    // These bounds hold if SDL cannot tell the display's own.
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &screen);
    // On a usable 1920 by 1080 with shape 0.6, the height is the lesser of 1016 and 3200, and the
    // width 609.6.
    const float height = std::min(static_cast<float>(screen.h - kTitleBarHeight), static_cast<float>(screen.w) / shape);
    return {height * shape, height};
}

/// A window less than a unit off the shape, as whole units make it, is the picture itself, with no bar a unit thin.
Rect middleOfShape(Size window, float shape) {
    const float widthAtFullHeight = window.height * shape;
    if (std::abs(widthAtFullHeight - window.width) < 1) return {0, 0, window.width, window.height};
    // A window of 1000 by 1000 with shape 0.6 gets a picture of 600 by 1000, starting at x = 200.
    const Size picture = widthAtFullHeight < window.width ? Size{std::round(widthAtFullHeight), window.height}
                                                          : Size{window.width, std::round(window.width / shape)};
    return {std::floor((window.width - picture.width) / 2), std::floor((window.height - picture.height) / 2),
            picture.width, picture.height};
}

void requestAttributes(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

Surface::VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    if (fellBackOnBlindDriver()) {
        // The destructor does not run when the constructor throws, so video is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Surface::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Surface::Surface(const SurfaceOptions& options) : video_(options.offscreen), shape_(options.shape) {
    // SDL applies these when it creates a window, so they must be set before that.
    requestAttributes(options.attributes);
    const Size wanted = options.size.width > 0 ? options.size : largestThatFits(options.shape);
    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(wanted.width), static_cast<int>(wanted.height), SDL_WINDOW_OPENGL | kind);
    if (window == nullptr) fail("The window could not be opened");
    // Ownership passes at once, so a failure to make the device below still destroys the window.
    window_.reset(window, SDL_DestroyWindow);

    // SDL reads this hint while creating the renderer; set later it would do nothing.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 pacing = options.waitsForDisplay && !options.offscreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* device =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing);
    if (device == nullptr) fail("OpenGL is not available");
    device_.reset(device, SDL_DestroyRenderer);
}

Size Surface::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    return sizeOf(width, height);
}

Rect Surface::picture() const {
    return middleOfShape(size(), shape_);
}

Rect Surface::picturePixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device_.get(), &width, &height);
    return middleOfShape(sizeOf(width, height), shape_);
}

}  // namespace engine
