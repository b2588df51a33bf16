#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Files;
class Mixer;

/// Names one playing effect. 0 names none, and no id is given twice.
using SoundId = unsigned;

/// Music and sound effects by file name. Without a sound device it keeps its state and is mute.
class Audio {
public:
    enum class Output {
        /// The sound device, which is opened for the first sound.
        Speakers,
        /// Nothing is decoded or heard; the effects that start are noted instead.
        Record,
    };

    Audio(Files& files, Output output);
    ~Audio();

    /// Starts from the beginning, at the music volume.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Empty when there is none, playing or paused.
    const std::string& musicFile() const { return musicFile_; }
    bool isMusicPaused() const { return musicPaused_; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// An empty name plays nothing, silently.
    SoundId playEffect(const std::string& file, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    /// The files of the effects started since the last call, when the output is `Record`.
    std::vector<std::string> takeStartedEffects();

    /// For the engine: starts the long effects that have been decoded meanwhile, and music that waited for them.
    void endStep();

private:
    /// Null when nothing can be heard.
    Mixer* openMixer();

    Files& files_;
    Output output_;
    bool triedDevice_ = false;
    std::unique_ptr<Mixer> mixer_;
    std::string musicFile_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    SoundId lastId_ = 0;
    std::vector<std::string> startedEffects_;
};

Audio& audio();

}  // namespace engine
