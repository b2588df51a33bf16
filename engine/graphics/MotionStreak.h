#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon behind a moving point: the node's position, in its parent's space.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture);

    /// Forgets the trail, so that the next position starts a new one.
    void reset();
};

}  // namespace engine
