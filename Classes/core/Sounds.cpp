#include "core/Sounds.h"

#include "core/Globals.h"

namespace dandrelle {

namespace {

std::weak_ptr<const Node> hushedBy;

bool isMusicHushed() {
    const Ptr<const Node> node = hushedBy.lock();
    return node && node->isRunning();
}

}  // namespace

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
    isMusicHushed() ? audio().setMusicVolume(0) : applyMusicSwitch();
    TapSound();
}

void hushMusic(const Ptr<const Node>& node) {
    hushedBy = node;
    audio().setMusicVolume(0);
}

void liftMusicHush() {
    hushedBy.reset();
    applyMusicSwitch();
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
