#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon behind a moving point: the node's position, in its parent's space.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture);

    /// Forgets the trail, so that the next position starts a new one.
    void reset();

    bool init() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    Ptr<Texture> texture_;
    float fadeSeconds_;
    float minSegment_;
    float width_;
    bool placed_ = false;
    /// The oldest first.
    std::vector<Point> trail_;
};

}  // namespace engine
