#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Geometry.h"

/// The ready-made actions. Times are in seconds.
namespace engine {

// Moves and jumps add their change to wherever the node is, so they combine.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr place(Vec2 position);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr skewTo(float seconds, Vec2 degrees);

ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color tint);
ActionPtr blink(float seconds, int times);
ActionPtr show();
ActionPtr hide();

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();

/// For a gauge.
ActionPtr progressFromTo(float seconds, float fromPercent, float toPercent);
/// For a sprite: shows the pictures in turn, and keeps the last.
ActionPtr animate(const std::vector<std::string>& pictures, float secondsPerPicture);
/// For a sprite: cuts it into a grid whose points tremble by up to `range` units.
ActionPtr shakeGrid(float seconds, int columns, int rows, float range);

ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeBounceOut(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);

using ActionList = std::vector<ActionPtr>;

template <class... Steps>
ActionList actionList(Steps... steps) {
    ActionList list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

/// One after the other.
ActionPtr sequence(ActionList steps);
/// All at once; as long as the longest.
ActionPtr spawn(ActionList parts);
/// The steps in sequence, so many times.
ActionPtr repeat(int times, ActionList steps);
/// The steps in sequence, without end. It may stand last in a sequence.
ActionPtr forever(ActionList steps);

template <class... Steps>
ActionPtr sequence(ActionPtr first, Steps... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}
template <class... Parts>
ActionPtr spawn(ActionPtr first, Parts... rest) {
    return spawn(actionList(std::move(first), std::move(rest)...));
}
template <class... Steps>
ActionPtr repeat(int times, ActionPtr first, Steps... rest) {
    return repeat(times, actionList(std::move(first), std::move(rest)...));
}
template <class... Steps>
ActionPtr forever(ActionPtr first, Steps... rest) {
    return forever(actionList(std::move(first), std::move(rest)...));
}

}  // namespace engine
