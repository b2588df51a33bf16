#include "core/Sounds.h"

#include "core/Globals.h"

namespace dandrelle {

SoundId playSound(std::string_view file) {
    return audio().playEffect(std::string(file));
}

void TapButtonSound() {
    playSound("tap button.mp3");
}

void TapSound() {
    playSound("other button.mp3");
}

void applyMusicSwitch() {
    audio().setMusicVolume(music == 1 ? 1.0F : 0.0F);
}

void toggleMusic() {
    music = music == 1 ? 0 : 1;
    applyMusicSwitch();
    TapSound();
}

void Voice::say(std::string_view file) {
    stop();
    sayOver(file);
}

void Voice::sayOver(std::string_view file) {
    last_ = playSound(file);
}

void Voice::stop() const {
    audio().stopEffect(last_);
}

}  // namespace dandrelle
