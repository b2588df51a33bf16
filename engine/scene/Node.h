#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Renderer;

template <class T>
using Ptr = std::shared_ptr<T>;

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
    Vec2 position() const;
    void setPosition(Vec2 position);
    /// The point that the node is placed, scaled and turned by, as a fraction of its size.
    Vec2 anchor() const;
    void setAnchor(Vec2 anchor);
    Size size() const;
    void setSize(Size size);
    float scaleX() const;
    float scaleY() const;
    void setScale(float scale);
    void setScale(float x, float y);
    void setScaleX(float x);
    void setScaleY(float y);
    /// Degrees, clockwise.
    float rotation() const;
    void setRotation(float degrees);
    Vec2 skew() const;
    void setSkew(Vec2 degrees);

    // Look. Opacity and tint do not pass to children.
    int opacity() const;
    void setOpacity(int opacity);
    Color tint() const;
    void setTint(Color tint);
    bool isVisible() const;
    void setVisible(bool visible);

    // Tree
    Node* parent() const;
    /// In drawing order.
    const std::vector<Ptr<Node>>& children() const;
    template <class T>
    Ptr<T> addChild(Ptr<T> child, int zOrder = 0, int tag = kNoTag) {
        adopt(child, zOrder, tag);
        return child;
    }
    Ptr<Node> childByTag(int tag) const;
    /// Takes the node out of the tree and ends all that it and its children run. It lives until the end of the step.
    void removeFromParent();
    void removeChildByTag(int tag);
    int tag() const;
    void setTag(int tag);
    int zOrder() const;
    /// The node counts as the newest arrival among those of its new z-order.
    void setZOrder(int zOrder);
    /// Orders drawing across the whole tree; 0 for nearly every node.
    float globalZOrder() const;
    void setGlobalZOrder(float zOrder);
    /// Whether the node is in the running scene.
    bool isRunning() const;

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
    bool isBusy() const;

    // Timers. A timer is known by its member function; scheduling a pending one changes nothing.
    template <class T>
    void scheduleOnce(void (T::*member)(), float delay);
    /// Repeats at the interval; at 0, once a step.
    template <class T>
    void schedule(void (T::*member)(), float interval = 0);
    template <class T>
    void unschedule(void (T::*member)());
    /// Has `update` called once a step, in the order of these calls.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Rests this node's actions, timers and listeners, not its children's.
    void pause();
    void resume();

    /// The node has joined, or left, the running scene. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    /// The node has been removed, or its scene has ended, for good. Called once; overrides call the base.
    virtual void onDiscard();

    /// Draws the node and its children.
    void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// The box of what the node shows, in its own space.
    virtual Rect contentBox() const;
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

private:
    void adopt(Ptr<Node> child, int zOrder, int tag);
};

/// Builds a node and runs its `init`. Null when that fails.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

}  // namespace engine
