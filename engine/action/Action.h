#pragma once

#include <memory>

namespace engine {

class Node;

/// The game advances in fixed steps, whatever the display's rate.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Something that a node does over time, and the base of a game's own timed actions.
/// It may be started again after it has stopped, as a repeat does.
class Action {
public:
    explicit Action(float duration = 0);
    virtual ~Action() = default;

    float duration() const { return duration_; }
    /// True between start and stop.
    bool isRunning() const { return running_; }

    /// The action has been reached. Overrides call the base first.
    virtual void startWithTarget(Node& target);
    /// `progress` runs from 0 to 1, and beyond under an easing. An action of no length gets one call, with 1.
    virtual void update(float /*progress*/) {}
    /// The action is done or has been cancelled. Overrides call the base.
    virtual void stop();

    /// Brings the action to so many seconds after its start, and returns whether it is done.
    /// It ends in the step that is nearest to its duration.
    virtual bool advanceTo(double seconds);

protected:
    void setDuration(float duration);
    /// Valid between start and stop.
    Node& target() const { return *target_; }

private:
    float duration_ = 0;
    bool running_ = false;
    Node* target_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
