/*
 * Starts the picture and sound steps on their target. The sound step keeps the id it got at the
 * start, so that stopping the action ends that same sound.
 */
#include "core/TimedActions.h"

namespace dandrelle {

std::unique_ptr<FxImageChange> FxImageChange::create(std::string file, float duration) {
    return std::make_unique<FxImageChange>(std::move(file), duration);
}

void FxImageChange::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    target.runAction(sequence(delay(duration()), animate({file_}, 0.1F)));
}

std::unique_ptr<FxSoundAction> FxSoundAction::create(std::string_view file, float duration, int loop) {
    return std::make_unique<FxSoundAction>(std::string(file), duration, loop);
}

void FxSoundAction::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    // Any non-zero flag loops the file, so a short one repeats until the action stops.
    sound_ = audio().playEffect(file_, loop_ != 0);
}

void FxSoundAction::stop() {
    Action::stop();
    audio().stopEffect(sound_);
}

ActionPtr slideSound(float seconds) {
    return FxSoundAction::create("Tool back.mp3", seconds);
}

}  // namespace dandrelle
