// The actions that are made of other actions. Any callback inside one may stop it, so each checks that it is still
// running after it has driven a part.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

// Keeps a part from being stopped twice, or before it was ever started, when it has no target yet.
void stopIfRunning(Action& action) {
    if (action.isRunning()) action.stop();
}

/// Steps one after the other, for a number of rounds.
class Sequence final : public Action {
public:
    Sequence(ActionList steps, float rounds) : steps_(std::move(steps)), rounds_(rounds) {
        std::erase(steps_, nullptr);
        for (const auto& step : steps_) {
            roundLength_ += step->duration();
        }
        // Without steps there is nothing to index, so zero rounds make reachStep return null at
        // once.
        if (steps_.empty()) rounds_ = 0;
        // Endless rounds are a case of their own, since 0 * infinity is NaN, which setDuration
        // would turn into 0.
        if (rounds_ > 0) setDuration(rounds_ == kEndless ? kEndless : static_cast<float>(roundLength_ * rounds_));
    }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        current_ = 0;
        round_ = 0;
        stepBegins_ = 0;
    }

    bool advanceTo(double seconds) override {
        // Time left over goes to the next step in the same call. With steps of 0.2 and 0.3
        // seconds, a time of 0.25 ends the first and brings the second to 0.05.
        while (Action* step = reachStep()) {
            if (!step->advanceTo(seconds - stepBegins_) || !isRunning()) return false;
            leaveStep();
            // Without this, an endless repeat of no length would never hand the step back.
            if (current_ == 0 && rounds_ == kEndless && roundLength_ == 0) return false;
        }
        return true;
    }

    /// Under an easing. The first and the last step take the overshoot; a step that is done is never run again.
    void update(float progress) override {
        if (duration() == kEndless) return;
        const double seconds = static_cast<double>(progress) * duration();
        while (Action* step = reachStep()) {
            const double length = step->duration();
            const auto own = static_cast<float>(length > 0 ? (seconds - stepBegins_) / length : 1);
            const bool isLast = current_ + 1 == steps_.size() && round_ + 1 >= rounds_;
            // With two steps of 1 second, progress 1.1 means 2.2 seconds, and the last step gets
            // 1.2. It is left running here, since an easing may yet bring it back, and ends with
            // stop.
            if (length > 0 && isLast) return step->update(progress == 1 ? 1 : sinceStart(own));
            // At progress 1 the earlier steps must finish even if rounding has left own just below
            // 1.
            if (own < 1 && progress < 1) return step->update(sinceStart(own));
            step->update(1);
            if (isRunning()) leaveStep();
        }
    }

    void stop() override {
        Action::stop();
        // No other step can be running, as leaveStep stops each one before the next is started.
        if (!steps_.empty()) stopIfRunning(*steps_[current_]);
    }

private:
    /// The current step, started; null when the sequence is over or has been stopped.
    Action* reachStep() {
        if (!isRunning() || round_ >= rounds_) return nullptr;
        Action& step = *steps_[current_];
        if (!step.isRunning()) step.startWithTarget(target());
        return isRunning() ? &step : nullptr;
    }

    void leaveStep() {
        Action& step = *steps_[current_];
        // Adds the step's nominal length, not the time at which it really ended, so rounding to
        // whole game steps does not build up over the rounds.
        stepBegins_ += step.duration();
        current_ = (current_ + 1) % steps_.size();
        if (current_ == 0) ++round_;
        step.stop();
    }

    // Only a step that begins at 0 may go below its start, as under easeBackIn; a later one is
    // held at 0.
    float sinceStart(float own) const { return stepBegins_ == 0 ? own : std::max(own, 0.0f); }

    ActionList steps_;
    float rounds_;
    double roundLength_ = 0;
    std::size_t current_ = 0;
    double round_ = 0;
    double stepBegins_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(ActionList parts) : parts_(std::move(parts)) {
        std::erase(parts_, nullptr);
        for (const auto& part : parts_) {
            setDuration(std::max(duration(), part->duration()));
        }
    }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        for (const auto& part : parts_) {
            if (isRunning()) part->startWithTarget(target);
        }
    }

    bool advanceTo(double seconds) override {
        for (const auto& part : parts_) {
            if (part->isRunning() && part->advanceTo(seconds)) stopIfRunning(*part);
        }
        // Asking the parts instead of the clock makes a group that was stopped count as done,
        // while an endless part keeps it going.
        return std::ranges::none_of(parts_, &Action::isRunning);
    }

    /// Under an easing. The longest parts take the overshoot.
    void update(float progress) override {
        for (const auto& part : parts_) {
            if (!part->isRunning()) continue;
            const float length = part->duration();
            if (length > 0 && length == duration()) {
                part->update(progress);
            } else if (length > 0 && progress * duration() < length) {
                // With parts of 1 and 2 seconds, progress 0.25 is 0.5 seconds and brings the
                // shorter part to 0.5. From progress 0.5 on, that part is finished and stopped.
                part->update(progress * duration() / length);
            } else {
                part->update(1);
                stopIfRunning(*part);
            }
        }
    }

    void stop() override {
        Action::stop();
        for (const auto& part : parts_) {
            stopIfRunning(*part);
        }
    }

private:
    ActionList parts_;
};

class Ease final : public Action {
public:
    using Curve = float (*)(float);

    // The base is initialised first, so the duration is read before the pointer is moved into
    // inner_.
    Ease(ActionPtr inner, Curve curve) : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    // At 1 the curve is passed over, so its rounding cannot keep the inner action from its exact
    // end.
    void update(float progress) override { inner_->update(progress == 1 ? 1 : curve_(progress)); }
    void stop() override {
        Action::stop();
        stopIfRunning(*inner_);
    }

private:
    ActionPtr inner_;
    Curve curve_;
};

float backIn(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips below 0 before it climbs: t = 0.5 gives 0.25 * (0.5 - 0.85), about -0.09.
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float backOut(float t) {
    // The same curve turned round, so that it overshoots near the end: t = 0.5 gives about 1.09.
    return 1 - backIn(1 - t);
}

/// A ball that falls, and bounces three times, each time half as fast.
float bounceOut(float t) {
    // Time counts in lengths of the first fall.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    // The flights after the fall last 1, 0.5 and 0.25, which with the fall's own 1 makes 2.75.
    float halfFlight = 0.5f;
    for (int bounce = 1; bounce < 3 && time > 2 * halfFlight; ++bounce) {
        time -= 2 * halfFlight;
        halfFlight /= 2;
    }
    // The product is the height above the floor: 0 at both ends of a flight, and at its middle
    // 0.25 in the first and 0.0625 in the second.
    return 1 - time * (2 * halfFlight - time);
}

float sineOut(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}

}  // namespace

ActionPtr sequence(ActionList steps) {
    return repeat(1, std::move(steps));
}

ActionPtr repeat(int times, ActionList steps) {
    // With 0 times or fewer, no step is ever reached and the duration stays 0.
    return std::make_unique<Sequence>(std::move(steps), static_cast<float>(times));
}

ActionPtr forever(ActionList steps) {
    return std::make_unique<Sequence>(std::move(steps), kEndless);
}

ActionPtr spawn(ActionList parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr easeBackIn(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), backIn);
}

ActionPtr easeBackOut(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), backOut);
}

ActionPtr easeBounceOut(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), bounceOut);
}

ActionPtr easeSineOut(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), sineOut);
}

}  // namespace engine
