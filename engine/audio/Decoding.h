#pragma once

#include <mutex>

namespace engine {

/// Held, on whatever thread, while SDL_mixer opens or decodes a sound file. It keeps one buffer for all the files
/// that it decodes, and one list of the decoders in use, which it reallocates when a format is first used; two threads
/// that opened files at once could each free what the other still uses.
std::mutex& soundFileLock();

}  // namespace engine
