// The yardstick: a program that does nothing but open a window and draw four blended pictures over all of it. With
// --minimised it hides the window instead, and waits for events as the game does while it is out of sight.
#include <array>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "engine/audio/SoundDevice.h"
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

/// Opened and playing, as the game's is while it is minimised, but with nothing to mix.
void openSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = engine::sound_device::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = engine::sound_device::kChannels;
    wanted.samples = engine::sound_device::kBufferSamples;
    wanted.callback = [](void* /*unused*/, Uint8* stream, int bytes) { SDL_memset(stream, 0, bytes); };
    const SDL_AudioDeviceID sound = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (sound == 0) throw std::runtime_error(SDL_GetError());
    SDL_PauseAudioDevice(sound, 0);
}

/// `load` with the window hidden, measured as in the game's trial, while it waits for events as the game's window loop
/// does in the background.
Figures measureMinimised() {
    SDL_Renderer* device = openWindow();
    SDL_RenderClear(device);
    SDL_RenderPresent(device);
    finishDrawing();
    openSoundDevice();
    SDL_HideWindow(SDL_RenderGetWindow(device));
    auto load = measureLoadUntilQuit();
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return {{"load", load.get()}};
}

}  // namespace

int main(int argc, char** argv) try {
    const bool minimised = argc > 1 && std::string_view(argv[1]) == "--minimised";
    std::cout << (minimised ? measureMinimised() : measure()) << '\n';
    SDL_Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bare_loop: " << error.what() << '\n';
    return EXIT_FAILURE;
}
