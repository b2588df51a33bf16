#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Node;
class Renderer;
struct KeyListener;
struct TouchListener;

template <class T>
using Ptr = std::shared_ptr<T>;

/// A node with its place in the world, as a walk of the tree found it.
struct PlacedNode {
    Node* node;
    Transform toWorld;

    /// The upright box around what the node shows, in world space.
    Rect box() const;
};

/// Whether a walk of the tree enters nodes that are invisible or have a scale of 0.
enum class Hidden { Skip, Include };

/// One element of the scene tree. It owns its children, its actions, its timers and its listeners.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Set-up that needs the finished object. `make` calls it.
    virtual bool init() { return true; }

    // Placement
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// The point that the node is placed, scaled and turned by, as a fraction of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }

    // Look. Opacity and tint do not pass to children.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Tree
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    template <class T>
    Ptr<T> addChild(Ptr<T> child, int zOrder = 0, int tag = kNoTag) {
        adopt(child, zOrder, tag);
        return child;
    }
    Ptr<Node> childByTag(int tag) const;
    /// Takes the node out of the tree and ends all that it and its children run. It lives until the end of the step.
    void removeFromParent();
    void removeChildByTag(int tag);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// The node counts as the newest arrival among those of its new z-order.
    void setZOrder(int zOrder);
    /// Orders drawing across the whole tree; 0 for nearly every node.
    float globalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }
    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }

    // Spaces
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The upright box around the node, in its parent's space.
    Rect boundingBox() const;
    /// Whether the bounding box contains a point given in world space.
    bool isHit(Vec2 world) const;

    // Actions
    void runAction(ActionPtr action);
    void stopAllActions();
    /// Whether the node runs any action.
    bool isBusy() const { return !actions_.empty(); }

    // Timers. A timer is known by its member function; scheduling a pending one changes nothing.
    template <class T>
    void scheduleOnce(void (T::*member)(), float delay) {
        addTimer(static_cast<TimerCall>(member), delay, false);
    }
    /// Repeats at the interval; at 0, once a step.
    template <class T>
    void schedule(void (T::*member)(), float interval = 0) {
        addTimer(static_cast<TimerCall>(member), interval, true);
    }
    template <class T>
    void unschedule(void (T::*member)()) {
        removeTimer(static_cast<TimerCall>(member));
    }
    /// Has `update` called once a step, in the order of these calls.
    void scheduleUpdate();
    void unscheduleUpdate() { updateTurn_ = 0; }
    virtual void update(float /*seconds*/) {}

    /// Rests this node's actions, timers and listeners, not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Whether the node is running and not paused.
    bool isActive() const { return running_ && !paused_; }

    /// The node has joined, or left, the running scene. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    /// The node has been removed, or its scene has ended, for good. Called once; overrides call the base.
    virtual void onDiscard();

    /// Draws the node and its children.
    void visit(Renderer& renderer, const Transform& parentToWorld);
    /// The node and all below it, the topmost last.
    virtual std::vector<PlacedNode> drawingOrder(const Transform& parentToWorld, Hidden hidden);

protected:
    /// The position then is that of the bottom left corner, and the anchor only the point to scale and turn about.
    void ignoreAnchorForPosition() { positionsByCorner_ = true; }
    /// The box of what the node shows, in its own space.
    virtual Rect contentBox() const;
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

private:
    friend class Director;
    friend class Dispatcher;
    friend class Scheduler;
    friend struct PlacedNode;

    using TimerCall = void (Node::*)();
    struct RunningAction;
    struct Timer;

    void adopt(const Ptr<Node>& child, int zOrder, int tag);
    void insertChild(Ptr<Node> child);
    Ptr<Node> takeChild(const Node& child);
    void discard();
    void collect(std::vector<PlacedNode>& order, const Transform& parentToWorld, Hidden hidden);
    void addTimer(TimerCall call, float seconds, bool repeats);
    void removeTimer(TimerCall call);

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 skew_{0, 0};
    Size size_;
    float rotation_ = 0;
    int opacity_ = 255;
    Color tint_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    float globalZOrder_ = 0;
    bool positionsByCorner_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool discarded_ = false;

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<RunningAction>> actions_;
    std::vector<Ptr<Timer>> timers_;
    /// Its place among the per-frame updates; 0 without one.
    std::uint64_t updateTurn_ = 0;
    std::vector<Ptr<TouchListener>> touchListeners_;
    std::vector<Ptr<KeyListener>> keyListeners_;
};

/// Builds a node and runs its `init`. Null when that fails.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

}  // namespace engine
