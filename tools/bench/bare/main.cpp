// The yardstick: a program that does nothing but open a window and draw four blended pictures over all of it.
#include <array>
#include <cstdint>
#include <iostream>
#include <stdexcept>

#include "tools/bench/Measuring.h"

namespace {

using namespace dandrelle::bench;

constexpr int kFrames = 200;
using Pictures = std::array<SDL_Texture*, 4>;

SDL_Renderer* openWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* device = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!device) throw std::runtime_error(SDL_GetError());
    return device;
}

/// Half clear, and of the size of the game's own backgrounds.
SDL_Texture* makePicture(SDL_Renderer* device) {
    constexpr int kWidth = 768;
    constexpr int kHeight = 1024;
    const std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0x80f0a0c0);
    SDL_Texture* picture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * sizeof(std::uint32_t));
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    return picture;
}

void drawFrame(SDL_Renderer* device, const Pictures& pictures) {
    SDL_RenderClear(device);
    for (SDL_Texture* picture : pictures) {
        SDL_RenderCopy(device, picture, nullptr, nullptr);
    }
    SDL_RenderPresent(device);
    finishDrawing();
}

Figures measure() {
    SDL_Renderer* device = openWindow();
    Pictures pictures{};
    std::ranges::generate(pictures, [device] { return makePicture(device); });
    drawFrame(device, pictures);
    const double firstPictureAt = nowMs();

    std::vector<double> frames(kFrames);
    std::ranges::generate(frames, [&] { return millisecondsFor([&] { drawFrame(device, pictures); }); });
    return {{"firstPictureAt", firstPictureAt}, {"frame", median(frames)}, {"memory", peakMegabytes()}};
}

}  // namespace

int main() try {
    std::cout << measure() << '\n';
    SDL_Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bare_loop: " << error.what() << '\n';
    return EXIT_FAILURE;
}
