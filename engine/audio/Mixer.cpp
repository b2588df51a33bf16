/*
 * Plays through SDL_mixer: one piece of music, and effects whose decoded samples are kept by path.
 * Short effects are decoded on the spot; long ones, and new ones that arrive meanwhile, are
 * decoded on a thread each and queue in lateEffects_ until startLateEffects moves them into
 * effects_ and plays them through playEffect. Those threads touch no members and meet the caller
 * only at soundFileLock. The members have no lock of their own, so the methods must not be called
 * from several threads at once.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/audio/Decoding.h"
#include "engine/audio/SoundDevice.h"

namespace engine {
namespace {

constexpr std::size_t kEffectsBudget = std::size_t{12} << 20;
constexpr std::uintmax_t kLongEffectBytes = 100000;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// A size that cannot be read counts as short: file_size then returns the largest value, which
// passes the comparison, so the error is checked as well.
bool isLong(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) > kLongEffectBytes && !error;
}

}  // namespace

std::mutex& soundFileLock() {
    static std::mutex lock;
    return lock;
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(sound_device::kSampleRate, MIX_DEFAULT_FORMAT, sound_device::kChannels,
                      sound_device::kBufferSamples) != 0) {
        // Copied before the subsystem closes, which may change the error text. The destructor does
        // not run after a throw here, so the closing is done by hand.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
    // Sounds must be freed before the device closes. Clearing lateEffects_ also waits for threads
    // still decoding, since a future from std::async blocks when it is destroyed.
    music_.reset();
    lateEffects_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::filesystem::path& file, bool loop) {
    stopMusic();
    musicPaused_ = false;
    // Only an effect that is decoded on the side can hold the lock, and the frame does not wait for it.
    const std::unique_lock lock(soundFileLock(), std::try_to_lock);
    if (!lock.owns_lock()) {
        lateMusic_ = {file, loop};
        return true;
    }
    return startMusic({file, loop});
}

bool Mixer::startMusic(const LateMusic& music) {
    music_.reset(Mix_LoadMUS(music.file.c_str()));
    // Music counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is once.
    if (!music_ || Mix_PlayMusic(music_.get(), music.loop ? kForever : 1) != 0) {
        music_.reset();
        return false;
    }
    // A pause asked for while the music waited takes effect here.
    setMusicPaused(musicPaused_);
    return true;
}

void Mixer::stopMusic() {
    lateMusic_.reset();
    music_.reset();
}

void Mixer::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

bool Mixer::playEffect(SoundId id, const std::filesystem::path& file, bool loop) {
    // While one is decoded on the side, any other waits its turn there too rather than hold up the frame.
    if (!effects_.contains(file) && (isLong(file) || isDecodingOnTheSide())) {
        dropSilentEffectsOverBudget();
        lateEffects_.push_back({id, file, loop, std::async(std::launch::async, decodeAndEndThread, file)});
        return true;
    }
    Mix_Chunk* chunk = decoded(file);
    if (chunk == nullptr) return false;
    // With every channel busy, one more effect would not be heard anyway.
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    if (channel >= 0) channels_.at(static_cast<std::size_t>(channel)) = id;
    return true;
}

bool Mixer::isReady(const LateEffect& late) {
    return late.chunk.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Mixer::isDecodingOnTheSide() const {
    return !std::ranges::all_of(lateEffects_, isReady);
}

std::vector<std::filesystem::path> Mixer::startLateEffects() {
    std::vector<std::filesystem::path> damaged;
    if (lateMusic_) {
        if (const std::unique_lock lock(soundFileLock(), std::try_to_lock); lock.owns_lock()) {
            const LateMusic music = *std::exchange(lateMusic_, std::nullopt);
            if (!startMusic(music)) damaged.push_back(music.file);
        }
    }
    // Only the front is looked at, so late effects start in the order asked for, and a ready one
    // waits behind one that is not. While effects are paused they stay queued.
    while (!effectsPaused_ && !lateEffects_.empty() && isReady(lateEffects_.front())) {
        LateEffect late = std::move(lateEffects_.front());
        lateEffects_.erase(lateEffects_.begin());
        // Stored even when null or stopped. playEffect then finds the path and does not queue it
        // again, and a null chunk makes it return false. If the file was asked for twice, the
        // first result stays, as it may be playing.
        effects_.emplace(late.file, late.chunk.get());
        if (late.id != 0 && !playEffect(late.id, late.file, late.loop)) damaged.push_back(late.file);
    }
    return damaged;
}

void Mixer::stopEffect(SoundId id) {
    // Decoding is not called off: a waiting effect only loses its id, and its samples are still
    // kept for the next time.
    for (LateEffect& late : lateEffects_) {
        if (late.id == id) late.id = 0;
    }
    const auto channel = std::ranges::find(channels_, id);
    if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void Mixer::stopEffects() {
    for (LateEffect& late : lateEffects_) {
        late.id = 0;
    }
    Mix_HaltChannel(kAllChannels);
}

void Mixer::setEffectsPaused(bool paused) {
    effectsPaused_ = paused;
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kAllChannels, mixerVolume(volume));
}

Mixer::Chunk Mixer::decode(const std::filesystem::path& file) {
    const std::lock_guard lock(soundFileLock());
    return Chunk(Mix_LoadWAV(file.c_str()));
}

Mixer::Chunk Mixer::decodeAndEndThread(const std::filesystem::path& file) {
    Chunk chunk = decode(file);
    // SDL keeps an error text for each thread, and only frees those of its own threads.
    SDL_TLSCleanup();
    return chunk;
}

Mix_Chunk* Mixer::decoded(const std::filesystem::path& file) {
    // A file that failed is remembered as null, so it is not read again while its entry lasts.
    if (const auto known = effects_.find(file); known != effects_.end()) return known->second.get();
    dropSilentEffectsOverBudget();
    return effects_.emplace(file, decode(file)).first->second.get();
}

// Once the samples exceed 12 MiB, about 71 seconds at 176400 bytes a second, this drops each chunk
// that no channel is playing, not just the excess, and the null entries too. Paused channels count
// as playing, so their chunks stay.
void Mixer::dropSilentEffectsOverBudget() {
    std::size_t bytes = 0;
    for (const auto& [file, chunk] : effects_) {
        if (chunk) bytes += chunk->alen;
    }
    if (bytes <= kEffectsBudget) return;

    std::set<Mix_Chunk*> playing;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) != 0) playing.insert(Mix_GetChunk(channel));
    }
    std::erase_if(effects_, [&](const auto& effect) { return !playing.contains(effect.second.get()); });
}

}  // namespace engine
