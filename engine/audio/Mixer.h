#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// The open sound device: one streamed piece of music, and effects that are decoded once and kept.
class Mixer {
public:
    /// Throws `std::runtime_error` when there is no device.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// False when the file cannot be decoded. While a file is decoded on the side, the music waits for it, and
    /// starts with `startLateEffects`, rather than hold up the frame.
    bool playMusic(const std::filesystem::path& file, bool loop);
    /// Whether music is playing, paused or waiting to start.
    bool hasMusic() const { return music_ || lateMusic_; }
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    /// False when the file cannot be decoded. A long one would hold up several frames, so the first time it is decoded
    /// on the side, and starts with `startLateEffects`; so does any other that is new while one is decoded there.
    bool playEffect(SoundId id, const std::filesystem::path& file, bool loop);
    /// Starts those that are ready, and the music that waits, and returns the files that have turned out to be
    /// damaged.
    std::vector<std::filesystem::path> startLateEffects();
    void stopEffect(SoundId id);
    void stopEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

private:
    static constexpr int kChannels = 32;

    struct Release {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    using Chunk = std::unique_ptr<Mix_Chunk, Release>;

    struct LateEffect {
        /// 0 once it has been stopped.
        SoundId id;
        std::filesystem::path file;
        bool loop;
        std::future<Chunk> chunk;
    };

    struct LateMusic {
        std::filesystem::path file;
        bool loop;
    };

    /// Needs the lock on sound files.
    bool startMusic(const LateMusic& music);
    static bool isReady(const LateEffect& late);
    bool isDecodingOnTheSide() const;
    /// One file at a time, whichever thread asks.
    static Chunk decode(const std::filesystem::path& file);
    static Chunk decodeAndEndThread(const std::filesystem::path& file);
    Mix_Chunk* decoded(const std::filesystem::path& file);
    void dropSilentEffectsOverBudget();

    std::unique_ptr<Mix_Music, Release> music_;
    std::optional<LateMusic> lateMusic_;
    bool musicPaused_ = false;
    std::map<std::filesystem::path, Chunk> effects_;
    std::vector<LateEffect> lateEffects_;
    bool effectsPaused_ = false;
    /// The effect that each channel was last given.
    std::array<SoundId, kChannels> channels_{};
};

}  // namespace engine
