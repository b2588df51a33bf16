/*
 * Keeps a butterfly in flight: it turns towards a random point while moving there at a steady
 * speed, and its arrival starts the next flight.
 */
#include "mini_games/Butterfly.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/Random.h"
#include "core/Skeletons.h"

namespace dandrelle {

namespace {

constexpr Rect kAirspace{-100, 300, 900, 724};
constexpr float kUnitsPerSecond = 50;
/// The turn at which it heads to the right.
constexpr float kTurnForRight = -135;

/// The same direction, from 0 up to 360 degrees.
float changingAngleAccordingToCoordinateSystem(float degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

void ApplyPath(Node& butterfly) {
    const Vec2 target{randomSpan(kAirspace.x, kAirspace.width), randomSpan(kAirspace.y, kAirspace.height)};
    const Vec2 way = target - butterfly.position();
    const float heading = changingAngleAccordingToCoordinateSystem(glm::degrees(std::atan2(way.y, way.x)));

    // A flight shorter than 50 units ends before its one-second turn does. Clearing the actions
    // keeps the old turn from working against the new one.
    butterfly.stopAllActions();
    // Rotation counts clockwise and the heading anticlockwise, hence the subtraction: heading 0,
    // to the right, gives -135, and heading 90, straight up, gives -225.
    butterfly.runAction(rotateTo(1, kTurnForRight - heading));
    butterfly.runAction(
        sequence(moveTo(glm::length(way) / kUnitsPerSecond, target), call([&butterfly] { ApplyPath(butterfly); })));
}

}  // namespace

void AddButterfly(Node& screen) {
    const auto butterfly = createSkeletonAnimation(screen, "Butterfly", 0.5F, {1000, 512}, 49);
    butterfly->setAnimation(kTrack, "Fly", /*loop=*/true);
    ApplyPath(*butterfly);
}

}  // namespace dandrelle
