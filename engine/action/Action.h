#pragma once

#include <memory>

namespace engine {

class Node;

/// Something that a node does over time, and the base of a game's own timed actions.
/// It may be started again after it has stopped, as a repeat does.
class Action {
public:
    explicit Action(float duration = 0);
    virtual ~Action() = default;

    float duration() const;

    /// The action has been reached. Overrides call the base first.
    virtual void startWithTarget(Node& target);
    /// `progress` runs from 0 to 1, and beyond under an easing. An action of no length gets one call, with 1.
    virtual void update(float /*progress*/) {}
    /// The action is done or has been cancelled. Overrides call the base.
    virtual void stop();

protected:
    void setDuration(float duration);
    /// Valid between start and stop.
    Node& target() const;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
