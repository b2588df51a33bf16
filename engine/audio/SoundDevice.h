#pragma once

namespace engine::sound_device {

// How the game opens the sound device, in 16-bit samples of the machine's byte order.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;
inline constexpr int kBufferSamples = 1024;

}  // namespace engine::sound_device
