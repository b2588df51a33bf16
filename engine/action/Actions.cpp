// The actions that change one property of a node, and those that take no time.
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Exact at both ends.
template <class Value>
Value blend(Value from, Value to, float progress) {
    // The shorter form, from + (to - from) * progress, could miss the goal by a rounding error.
    return from * (1 - progress) + to * progress;
}

std::uint8_t blendChannel(std::uint8_t from, std::uint8_t to, float progress) {
    // An easing can push the progress past 1, so the result is clamped before the cast: from 200
    // to 255 at 1.2 gives 266, which would not fit a byte.
    return static_cast<std::uint8_t>(std::clamp(std::lround(blend<float>(from, to, progress)), 0L, 255L));
}

/// Reads a value when it is reached, and from then on sets what follows from that value and the progress.
template <class Value, class Apply>
class Tween final : public Action {
public:
    using Read = Value (*)(const Node&);

    Tween(float seconds, Read read, Apply apply) : Action(seconds), read_(read), apply_(apply) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        // Read at the start and not at construction, so a tween later in a sequence begins from
        // what the steps before it left, and a repeat reads afresh each round.
        from_ = read_(target);
    }
    void update(float progress) override { apply_(target(), from_, progress); }

private:
    Read read_;
    Apply apply_;
    Value from_{};
};

template <class Value, class Apply>
ActionPtr tween(float seconds, Value (*read)(const Node&), Apply apply) {
    return std::make_unique<Tween<Value, Apply>>(seconds, read, apply);
}

// Turns a getter of Node into the plain function that a Tween calls; the tween's Value is deduced
// from what the getter returns.
template <auto Getter>
auto read(const Node& node) {
    return (node.*Getter)();
}

Vec2 readScale(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

/// A move, in a straight line or in hops.
class Move final : public Action {
public:
    enum class Goal { Position, Offset };

    Move(float seconds, Goal kind, Vec2 goal, float height = 0, int jumps = 0)
        : Action(seconds), kind_(kind), goal_(goal), height_(height), jumps_(static_cast<float>(jumps)) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        from_ = last_ = target.position();
        // An offset counts from where the node is when the move starts, not from where it was when
        // the move was made.
        to_ = kind_ == Goal::Position ? goal_ : from_ + goal_;
    }

    void update(float progress) override {
        // Whatever else has moved the node since the last step shifts the whole path.
        const Vec2 shift = target().position() - last_;
        // If the last step left x at 10 and another action has since made it 13, both start and
        // goal shift by 3.
        from_ += shift;
        to_ += shift;
        // How far the current hop has come. With 2 jumps, progress 0.25 gives 0.5, where 4 *
        // height * 0.5 * 0.5 is the full height. At progress 1 it is 0, so the node lands exactly
        // on its goal.
        const float hop = progress * jumps_ - std::floor(progress * jumps_);
        last_ = (progress == 1 ? to_ : from_ + (to_ - from_) * progress) + Vec2{0, 4 * height_ * hop * (1 - hop)};
        target().setPosition(last_);
    }

private:
    Goal kind_;
    Vec2 goal_;
    float height_;
    float jumps_;
    Vec2 from_{};
    Vec2 to_{};
    Vec2 last_{};
};

// Flashes a node, then puts back the visibility that it had at the start.
class Blink final : public Action {
public:
    Blink(float seconds, int times) : Action(seconds), times_(static_cast<float>(times)) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        wasVisible_ = target.isVisible();
    }
    // Each blink is hidden in its first half and shown in its second. With 2 times, progress 0.3
    // gives 0.6, shown; progress 1 gives 0, hidden, so the final state depends on stop.
    void update(float progress) override { target().setVisible(std::fmod(progress * times_, 1.0f) > 0.5f); }
    void stop() override {
        // This also happens on a cancel. It comes before the base call because the target counts
        // as valid only until the stop.
        target().setVisible(wasVisible_);
        Action::stop();
    }

private:
    float times_;
    bool wasVisible_ = true;
};

// Its length is 0, so advanceTo is done at once and runs the effect a single time for each start.
template <class Effect>
class Instant final : public Action {
public:
    explicit Instant(Effect effect) : effect_(std::move(effect)) {}

    void update(float /*progress*/) override { effect_(target()); }

private:
    Effect effect_;
};

template <class Effect>
ActionPtr instant(Effect effect) {
    return std::make_unique<Instant<Effect>>(std::move(effect));
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<Move>(seconds, Move::Goal::Position, position);
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return std::make_unique<Move>(seconds, Move::Goal::Offset, offset);
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return std::make_unique<Move>(seconds, Move::Goal::Position, position, height, jumps);
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return std::make_unique<Move>(seconds, Move::Goal::Offset, offset, height, jumps);
}

ActionPtr place(Vec2 position) {
    // It takes no time, so a sequence goes on to the step after it within the same call.
    return instant([position](Node& node) { node.setPosition(position); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return tween(seconds, readScale, [x, y](Node& node, Vec2 from, float progress) {
        node.setScale(blend(from.x, x, progress), blend(from.y, y, progress));
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, read<&Node::rotation>, [degrees](Node& node, float from, float progress) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees, the difference of -340
        // becomes 20, and the rotation runs from -10 up to 10 instead of back through 180.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - progress));
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    // Nothing is shortened here: 720 degrees turn the node round twice.
    return tween(seconds, read<&Node::rotation>,
                 [degrees](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); });
}

ActionPtr skewTo(float seconds, Vec2 degrees) {
    return tween(seconds, read<&Node::skew>,
                 [degrees](Node& node, Vec2 from, float progress) { node.setSkew(blend(from, degrees, progress)); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, read<&Node::opacity>, [opacity](Node& node, int from, float progress) {
        // Cut towards the start, so that the goal is only reached at the end: a fade from 254 to 255 can be a latch.
        node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * progress));
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color tint) {
    return tween(seconds, read<&Node::tint>, [tint](Node& node, Color from, float progress) {
        node.setTint({blendChannel(from.r, tint.r, progress), blendChannel(from.g, tint.g, progress),
                      blendChannel(from.b, tint.b, progress)});
    });
}

ActionPtr blink(float seconds, int times) {
    return std::make_unique<Blink>(seconds, times);
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr delay(float seconds) {
    // The base action's update does nothing, so only the length counts.
    return std::make_unique<Action>(seconds);
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback is skipped.
        if (callback) callback();
    });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
