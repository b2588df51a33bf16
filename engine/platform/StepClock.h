#pragma once

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"

namespace engine {

/// Turns the uneven time between frames into whole steps.
class StepClock {
public:
    /// A slow machine slows the game down rather than fall further and further behind.
    static constexpr int kMaxStepsPerFrame = 5;

    /// How many steps to run now that so much more time has passed.
    int stepsAfter(double seconds) {
        owed_ = std::min(owed_ + seconds * kStepsPerSecond, double{kMaxStepsPerFrame});
        // While frames come about once a step each gets one, so that jitter does not show as a stutter.
        const bool inRhythm = lastFrameStepped_ && seconds * kStepsPerSecond > 0.75 && owed_ > 0.25 && owed_ < 1.75;
        const int steps = inRhythm ? 1 : std::max(0, static_cast<int>(std::floor(owed_)));
        owed_ -= steps;
        lastFrameStepped_ = steps > 0;
        return steps;
    }

    double secondsUntilNextStep() const { return (1 - owed_) / kStepsPerSecond; }

private:
    double owed_ = 0;
    bool lastFrameStepped_ = false;
};

}  // namespace engine
