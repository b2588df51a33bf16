/*
 * Records the node's position as it moves and draws the points as a ribbon of triangles. Each
 * update ages the points, drops those that have reached the fade time, and then adds the current
 * position if it is far enough from the newest point.
 */
#include "engine/graphics/MotionStreak.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/graphics/Renderer.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture)
    : texture_(textures().load(picture)), fadeSeconds_(fadeSeconds), minSegment_(minSegment), width_(width) {
    setTint(color);
}

bool MotionStreak::init() {
    scheduleUpdate();
    return true;
}

void MotionStreak::reset() {
    trail_.clear();
}

void MotionStreak::update(float seconds) {
    for (Point& point : trail_) {
        point.age += seconds;
    }
    std::erase_if(trail_, [this](const Point& point) { return point.age >= fadeSeconds_; });

    // A streak that has not been placed yet must not start its trail in the corner.
    placed_ = placed_ || position() != Vec2{};
    // The distance is from the last recorded point, not the last frame: with a minSegment of 5,
    // two moves of 3 in one direction add a point after the second.
    if (placed_ && (trail_.empty() || glm::distance(trail_.back().position, position()) > minSegment_)) {
        trail_.push_back({position(), 0});
    }
}

void MotionStreak::draw(Renderer& renderer, const Transform& toWorld) {
    if (trail_.size() < 2) return;
    // The points are in the parent's space, so the node's own transform is taken out again.
    const Transform parentToWorld = toWorld * toParentTransform().inverse();
    const Size picture = texture_->size();
    const std::size_t last = trail_.size() - 1;

    // The picture's width lies across the ribbon, and its height along it.
    const auto edge = [&](std::size_t index, float side) {
        // The direction runs from the previous point to the next, or to the sole neighbour at an
        // end, so that adjoining quads share an edge at a bend.
        const Vec2 along = trail_[std::min(index + 1, last)].position - trail_[index > 0 ? index - 1 : 0].position;
        // The floor avoids a division by zero where the neighbours coincide; the ribbon then has
        // no width there.
        const Vec2 across = Vec2{-along.y, along.x} / std::max(glm::length(along), 0.001f);
        const Point& point = trail_[index];
        return Vertex{parentToWorld.apply(point.position + across * (side - 0.5f) * width_),
                      {picture.width * side, picture.height * static_cast<float>(index) / static_cast<float>(last)},
                      1 - point.age / fadeSeconds_};
    };
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < last; ++i) {
        corners.insert(corners.end(),
                       {edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i, 0), edge(i + 1, 1), edge(i + 1, 0)});
    }
    renderer.drawTriangles(texture_, corners, Paint::of(*this));
}

}  // namespace engine
