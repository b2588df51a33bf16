#pragma once

#include <string>

namespace engine {

/// Names one playing effect. 0 names none, and no id is given twice.
using SoundId = unsigned;

/// Music and sound effects by file name. Without a sound device it keeps its state and is mute.
class Audio {
public:
    /// Starts from the beginning, at the music volume.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    const std::string& musicFile() const;
    float musicVolume() const;
    void setMusicVolume(float volume);

    /// An empty name plays nothing, silently.
    SoundId playEffect(const std::string& file, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float effectsVolume() const;
    void setEffectsVolume(float volume);
};

Audio& audio();

}  // namespace engine
