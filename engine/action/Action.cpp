/*
 * Keeps an action's length and running state, and turns elapsed seconds into the progress that
 * update receives.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

Action::Action(float duration) {
    setDuration(duration);
}

void Action::startWithTarget(Node& target) {
    target_ = &target;
    running_ = true;
}

void Action::stop() {
    running_ = false;
}

bool Action::advanceTo(double seconds) {
    constexpr double kHalfStep = 0.5 / kStepsPerSecond;
    // An action of 0.105 seconds ends in step 6, at 0.1, because 0.1 is above 0.105 - 0.0083.
    const bool done = duration_ == 0 || seconds > duration_ - kHalfStep;
    update(done ? 1.0f : static_cast<float>(std::max(seconds, 0.0) / duration_));
    return done;
}

void Action::setDuration(float duration) {
    // A negative length or NaN becomes 0.
    duration_ = duration > 0 ? duration : 0;
}

}  // namespace engine
