/*
 * Keeps the scene tree: who owns whom, where each node lies, and in what order nodes are drawn.
 * Entering and leaving the running scene spread from a node to its children, while discarding also
 * ends actions, timers and listeners. Actions and timers are merely recorded here; the scheduler
 * runs them, and the `ended` marks tell it to drop work it still holds. Drawing first flattens the
 * tree into a list of placed nodes and then draws from that list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/input/Dispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace

Rect PlacedNode::box() const {
    return toWorld.apply(node->contentBox());
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another owner, and its plain pointer to the parent
    // would then dangle.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

// Tree

void Node::adopt(const Ptr<Node>& child, int zOrder, int tag) {
    if (!child) return;
    // A running child leaves its old place completely before it joins the new one. It is not
    // discarded on the way, so its actions, timers and listeners move with it.
    if (child->running_) child->onExit();
    if (child->parent_) child->parent_->takeChild(*child);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // A node that was removed earlier may be added again, and its next removal must then reach
    // `onDiscard` once more.
    child->discarded_ = false;
    if (tag != kNoTag) child->tag_ = tag;
    insertChild(child);
    if (running_) child->onEnter();
}

void Node::insertChild(Ptr<Node> child) {
    // Keeps the children sorted by z-order, which `collect` relies on. A newcomer goes behind its
    // equals: among 0, 0, 1 a new 0 lands at index 2.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

Ptr<Node> Node::takeChild(const Node& child) {
    // The child must be in the list, as the search result is used unchecked. Its `parent_` stays
    // as it was, for the caller to set.
    const auto place = std::ranges::find(children_, &child, &Ptr<Node>::get);
    Ptr<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

Ptr<Node> Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The list may have held the last owner, so this pointer keeps the node alive for the calls
    // below. The parent is cleared first, so `onExit` and `onDiscard` already see a detached node.
    const Ptr<Node> self = parent_->takeChild(*this);
    parent_ = nullptr;
    releaseAfterStep(self);
    if (running_) onExit();
    discard();
}

void Node::removeChildByTag(int tag) {
    if (const auto child = childByTag(tag)) child->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // The new z-order is set while the node is still in the old place. That does no harm, because
    // `takeChild` searches by address, and the sorted search runs after the node is out.
    if (parent_) parent_->insertChild(parent_->takeChild(*this));
}

// Life. Each walk goes over a copy, since a child may add or remove its siblings.

void Node::onEnter() {
    running_ = true;
    discarded_ = false;
    for (const auto& child : std::vector(children_)) {
        // A callback may have stopped this node, moved the child away, or added a child that
        // `adopt` has already entered. The three conditions cover these cases in turn.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::discard() {
    // The flag is set before the call, so a discard that comes round again from inside `onDiscard`
    // does nothing.
    if (!std::exchange(discarded_, true)) onDiscard();
}

void Node::onDiscard() {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->discard();
    }
    stopAllActions();
    unscheduleUpdate();
    // A step under way may still hold these timers, and the mark keeps it from firing them.
    for (const auto& timer : std::exchange(timers_, {})) {
        timer->ended = true;
    }
    // Emptied as well as dropped: whoever still holds a listener must not keep its captures alive.
    for (const auto& listener : std::exchange(touchListeners_, {})) {
        *listener = {.swallows = listener->swallows, .enabled = false};
    }
    for (const auto& listener : std::exchange(keyListeners_, {})) {
        *listener = {.enabled = false};
    }
}

// Spaces

Transform Node::toParentTransform() const {
    // Applied to a point, the skew comes first, then the scale, then the rotation. The minus sign
    // on `b` makes positive angles clockwise: 90 degrees take (1, 0) to (0, -1).
    Transform map{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(radians(rotation_));
        const float cosine = std::cos(radians(rotation_));
        map = Transform{.a = cosine, .b = -sine, .c = sine, .d = cosine} * map;
    }
    if (skew_.x != 0 || skew_.y != 0) {
        map = map * Transform{.b = std::tan(radians(skew_.y)), .c = std::tan(radians(skew_.x))};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The map has no translation yet, so this picks the one that puts the pivot on the position.
    // For size 100 by 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the pivot (50, 25)
    // maps to (100, 50) and the origin is (100, 50). Positioned by corner, it is (250, 125) -
    // (100, 50) = (150, 75).
    const Vec2 origin = (positionsByCorner_ ? position_ + pivot : position_) - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return toWorldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return toWorldTransform().inverse().apply(world);
}

Rect Node::contentBox() const {
    return {0, 0, size_.width, size_.height};
}

Rect Node::boundingBox() const {
    return toParentTransform().apply(contentBox());
}

bool Node::isHit(Vec2 world) const {
    // The bounding box is in the parent's space, so the point goes there and not into the node's
    // own space. A turned node is thus also hit in the corners of its upright box.
    return boundingBox().contains(parent_ ? parent_->toLocal(world) : world);
}

// Actions and timers

void Node::runAction(ActionPtr action) {
    if (action) actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
}

void Node::stopAllActions() {
    // The list is emptied first, so an action that is added while these are being stopped stays.
    for (const auto& running : std::exchange(actions_, {})) {
        running->ended = true;
        if (running->action->isRunning()) running->action->stop();
    }
}

void Node::addTimer(TimerCall call, float seconds, bool repeats) {
    if (std::ranges::find(timers_, call, &Timer::call) != timers_.end()) return;
    // Timers count whole steps. A delay that rounds to 0 fires at the next count, just as an
    // interval of 1 does.
    const auto interval = static_cast<int>(std::lround(static_cast<double>(seconds) * kStepsPerSecond));
    timers_.push_back(std::make_shared<Timer>(Timer{call, interval, repeats}));
}

void Node::removeTimer(TimerCall call) {
    const auto timer = std::ranges::find(timers_, call, &Timer::call);
    if (timer == timers_.end()) return;
    (*timer)->ended = true;
    timers_.erase(timer);
}

void Node::scheduleUpdate() {
    // A repeated call keeps the earlier place in the order; unscheduling first gives it up.
    if (updateTurn_ == 0) updateTurn_ = nextTurn();
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    for (const auto& [node, toWorld] : drawingOrder(parentToWorld, Hidden::Skip)) {
        node->draw(renderer, toWorld);
    }
}

std::vector<PlacedNode> Node::drawingOrder(const Transform& parentToWorld, Hidden hidden) {
    std::vector<PlacedNode> order;
    collect(order, parentToWorld, hidden);
    const auto globalZ = [](const PlacedNode& placed) { return placed.node->globalZOrder_; };
    // With equal values throughout, the sort is skipped. Otherwise it must be stable, so that ties
    // keep the tree's order: values 0, 0, -1 draw the third node first, then the first and the
    // second.
    if (!std::ranges::is_sorted(order, {}, globalZ)) std::ranges::stable_sort(order, {}, globalZ);
    return order;
}

void Node::collect(std::vector<PlacedNode>& order, const Transform& parentToWorld, Hidden hidden) {
    // Returning here leaves out the whole subtree, not just this node.
    if (hidden == Hidden::Skip && (!visible_ || scale_.x == 0 || scale_.y == 0)) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    // Both loops share the iterator: children with z-orders -1, 0, 2 give -1, this node, 0, 2.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
        (*child)->collect(order, toWorld, hidden);
    }
    order.push_back({this, toWorld});
    for (; child != children_.end(); ++child) {
        (*child)->collect(order, toWorld, hidden);
    }
}

}  // namespace engine
