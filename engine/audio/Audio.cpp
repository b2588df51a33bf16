/*
 * Looks up sound files by name, passes them to a Mixer, and keeps the file name, pause state and
 * volumes that callers can read. openMixer makes the mixer only once a file has been found to
 * play, so the setters store their value first and forward it only when a mixer exists. endStep
 * starts what the mixer has put off, so it must be called repeatedly for such sounds to be heard.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/platform/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kDamaged = "is not a readable sound";

// Limits to 0 to 1: 1.7 gives 1 and -0.2 gives 0. NaN fails the comparison and so gives 0 too.
float usableVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

}  // namespace

Audio::Audio(Files& files, Output output) : files_(files), output_(output) {}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    const auto path = file.empty() ? std::nullopt : files_.find(file);
    if (!path) return;
    // A null mixer is not a failure: the name is still kept below, so a mute game reports the same
    // music.
    if (Mixer* mixer = openMixer(); mixer != nullptr && !mixer->playMusic(*path, loop)) {
        files_.reportMissing(file, kDamaged);
        return;
    }
    musicFile_ = file;
}

void Audio::stopMusic() {
    musicFile_.clear();
    musicPaused_ = false;
    if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = !musicFile_.empty();
    if (mixer_) mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (mixer_) mixer_->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = usableVolume(volume);
    if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

SoundId Audio::playEffect(const std::string& file, bool loop) {
    const auto path = file.empty() ? std::nullopt : files_.find(file);
    if (!path) return 0;
    // Counted up before the attempt, so an id is used up even when the file turns out damaged.
    const SoundId id = ++lastId_;
    if (Mixer* mixer = openMixer(); mixer != nullptr && !mixer->playEffect(id, *path, loop)) {
        files_.reportMissing(file, kDamaged);
        return 0;
    }
    if (output_ == Output::Record) startedEffects_.push_back(file);
    return id;
}

void Audio::stopEffect(SoundId id) {
    // 0 must not get through: channels that were never used hold it in the mixer and would match.
    if (mixer_ && id != 0) mixer_->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (mixer_) mixer_->stopEffects();
}

void Audio::pauseAllEffects() {
    if (mixer_) mixer_->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    if (mixer_) mixer_->setEffectsPaused(false);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = usableVolume(volume);
    if (mixer_) mixer_->setEffectsVolume(effectsVolume_);
}

std::vector<std::string> Audio::takeStartedEffects() {
    return std::exchange(startedEffects_, {});
}

void Audio::endStep() {
    if (!mixer_) return;
    for (const std::filesystem::path& file : mixer_->startLateEffects()) {
        files_.reportMissing(file.filename(), kDamaged);
    }
    // Music that waited to start may have been damaged too.
    if (!mixer_->hasMusic()) musicFile_.clear();
}

Mixer* Audio::openMixer() {
    // Marked as tried before the attempt, so a device that fails is not opened again for each
    // sound.
    if (output_ == Output::Speakers && !std::exchange(triedDevice_, true)) {
        try {
            mixer_ = std::make_unique<Mixer>();
            mixer_->setMusicVolume(musicVolume_);
            mixer_->setEffectsVolume(effectsVolume_);
        } catch (const std::runtime_error& error) {
            logWarning(std::string("There is no sound device, so the game is mute: ") + error.what());
        }
    }
    return mixer_.get();
}

}  // namespace engine
