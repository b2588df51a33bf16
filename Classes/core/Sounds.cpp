#include "core/Sounds.h"

#include <algorithm>
#include <vector>

#include "core/Globals.h"

namespace dandrelle {

namespace {

/// Each hushes the music while it is in the running scene. A lesson's dark can lie over the dark bedroom it was
/// replayed from, so that the two hush in turn.
std::vector<std::weak_ptr<const Node>> hushedBy;

void forgetGoneHushes() {
    std::erase_if(hushedBy, [](const std::weak_ptr<const Node>& node) { return node.expired(); });
}

bool isMusicHushed() {
    forgetGoneHushes();
    return std::ranges::any_of(hushedBy, [](const std::weak_ptr<const Node>& hush) {
        const Ptr<const Node> node = hush.lock();
        return node->isRunning() && !director().isLeaving(*node);
    });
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

void applyMusicVolume() {
    const float volume = music == 1 && !isMusicHushed() ? 1.0F : 0.0F;
    // Setting it waits for the sound device, which the decoding of a long effect on the side holds for a while: the
    // lullaby, as the dark bedroom starts.
    if (audio().musicVolume() != volume) audio().setMusicVolume(volume);
}

void toggleMusic() {
    music = music == 1 ? 0 : 1;
    applyMusicVolume();
    TapSound();
}

void hushMusic(const Ptr<const Node>& node) {
    forgetGoneHushes();
    if (std::ranges::none_of(hushedBy, [&node](const auto& hush) { return hush.lock() == node; })) {
        hushedBy.emplace_back(node);
    }
    // At once, although the dark room may not run yet: it is set up while the screen before it still runs.
    audio().setMusicVolume(0);
}

void liftMusicHush(const Ptr<const Node>& node) {
    std::erase_if(hushedBy, [&node](const std::weak_ptr<const Node>& hush) { return hush.lock() == node; });
    applyMusicVolume();
}

int musicHushCount() {
    return static_cast<int>(hushedBy.size());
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
