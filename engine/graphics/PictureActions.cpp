// The ready-made actions that need a particular kind of node. On any other kind they only take their time.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/graphics/Gauge.h"
#include "engine/graphics/Scatter.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

class Progress : public Action {
public:
    Progress(float seconds, float from, float to) : Action(seconds), from_(from), to_(to) {}

    void update(float progress) override {
        if (auto* gauge = dynamic_cast<Gauge*>(&target())) gauge->setPercent(std::lerp(from_, to_, progress));
    }

private:
    float from_;
    float to_;
};

// Shows pictures one after another for equal times. The constructor loads them all, so that
// updates only swap textures.
class Animate : public Action {
public:
    Animate(const std::vector<std::string>& pictures, float secondsPerPicture)
        : Action(static_cast<float>(pictures.size()) * secondsPerPicture) {
        for (const std::string& picture : pictures) {
            frames_.push_back(textures().load(picture));
        }
    }

    void update(float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&target());
        if (sprite == nullptr || frames_.empty()) return;
        const auto count = static_cast<float>(frames_.size());
        // With 4 pictures, a progress of 0.6 gives 2.4 and shows index 2. At 1 the product is 4,
        // which the clamp brings back to the last index, 3.
        sprite->setTexture(frames_[static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1))]);
    }

private:
    std::vector<Ptr<Texture>> frames_;
};

// Moves the points of a grid over a sprite at random. Every update draws new offsets instead of
// adding to the old ones, so the picture never drifts.
class ShakeGrid : public Action {
public:
    ShakeGrid(float seconds, int columns, int rows, float range)
        : Action(seconds), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)), range_{-range, range} {}

    void update(float /*progress*/) override {
        // Points lie on the cells' corners: 4 columns and 3 rows have 5 times 4, or 20.
        const int points = (columns_ + 1) * (rows_ + 1);
        std::vector<Vec2> offsets(static_cast<std::size_t>(points));
        std::ranges::generate(offsets, [this] { return Vec2{scatter_.within(range_), scatter_.within(range_)}; });
        warp(std::move(offsets));
    }

    void stop() override {
        // The empty list replaces the last random offsets, which would otherwise stay on the
        // sprite after the action. warp() needs the target, so it goes before the base class's
        // stop().
        warp({});
        Action::stop();
    }

private:
    void warp(std::vector<Vec2> offsets) {
        // Only the columns are passed on; the number of rows follows from the number of offsets.
        if (auto* sprite = dynamic_cast<Sprite*>(&target())) sprite->setWarp(columns_, std::move(offsets));
    }

    int columns_;
    int rows_;
    Range range_;
    Scatter scatter_;
};

}  // namespace

ActionPtr progressFromTo(float seconds, float fromPercent, float toPercent) {
    return std::make_unique<Progress>(seconds, fromPercent, toPercent);
}

ActionPtr animate(const std::vector<std::string>& pictures, float secondsPerPicture) {
    return std::make_unique<Animate>(pictures, secondsPerPicture);
}

ActionPtr shakeGrid(float seconds, int columns, int rows, float range) {
    return std::make_unique<ShakeGrid>(seconds, columns, rows, range);
}

}  // namespace engine
