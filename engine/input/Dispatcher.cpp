/*
 * Input waits in a queue until deliverEvents takes it out in order and deliver routes each event
 * by its kind: touches and the back key to listeners on the running scene's nodes, typing to the
 * edited box. A press settles which listeners claim the touch, and claims_ carries them through
 * the moves until a release or forgetTouch empties it. Receivers hold their node weakly and their
 * listener strongly, so a handler may remove nodes while a pass is under way.
 */
#include "engine/input/Dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/input/EditBox.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Takes the handler by value, since it may remove its node, which empties the listener.
template <class Result, class... Parameters, class... Arguments>
Result notify(std::function<Result(Parameters...)> handler, const Arguments&... arguments) {
    // Without a handler the result is a default one, so a listener with no `began` answers false
    // and claims nothing.
    return handler ? handler(arguments...) : Result();
}

}  // namespace

Ptr<TouchListener> Dispatcher::listen(Node& node, TouchListener listener) {
    return node.touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

Ptr<KeyListener> Dispatcher::listen(Node& node, KeyListener listener) {
    return node.keyListeners_.emplace_back(std::make_shared<KeyListener>(std::move(listener)));
}

void Dispatcher::post(InputEvent event) {
    const bool followsMove = !queue_.empty() && queue_.back().kind == InputEvent::Kind::Move;
    // Press, Move A, Move B becomes Press, Move B; a move after a release is appended, so order
    // holds.
    if (followsMove && event.kind == InputEvent::Kind::Move) queue_.pop_back();
    queue_.push_back(std::move(event));
}

void Dispatcher::deliverEvents() {
    bool hasMoved = false;
    while (!queue_.empty()) {
        // Of Press, Move, Release, Move, the first three go out. The return comes before the
        // removal, so the last move stays in front for the next call.
        if (queue_.front().kind == InputEvent::Kind::Move && std::exchange(hasMoved, true)) return;
        // Taken off the queue before its handlers run, since they may post and so change the
        // queue.
        const InputEvent event = std::move(queue_.front());
        queue_.erase(queue_.begin());
        deliver(event);
    }
}

void Dispatcher::deliver(const InputEvent& event) {
    const bool sceneListens = director().runningScene() && !director().isInTransition() && !director().isPaused();
    const bool open = sceneListens && enabled_;
    const Ptr<EditBox> box = sceneListens ? editedBox() : nullptr;
    const Touch touch{event.location};

    switch (event.kind) {
        case InputEvent::Kind::Press:
            // The finger is marked as down even when the touch is not offered, so another press
            // before the release offers nothing.
            if (!std::exchange(fingerIsDown_, true) && open) offerTouch(touch);
            break;
        case InputEvent::Kind::Move:
            if (open) moveTouch(touch);
            break;
        case InputEvent::Kind::Release:
            open ? endTouch(touch) : forgetTouch();
            break;
        case InputEvent::Kind::Back:
            if (open) releaseKey(KeyCode::Back);
            break;
        case InputEvent::Kind::Text:
            if (box) box->type(event.text);
            break;
        case InputEvent::Kind::Backspace:
            if (box) box->eraseLastCharacter();
            break;
        case InputEvent::Kind::Enter:
            if (box) box->pressReturn();
            break;
    }
}

template <class Listener>
bool Dispatcher::Receiver<Listener>::listens() const {
    const Ptr<Node> owner = node.lock();
    return owner && owner->isActive() && listener->enabled;
}

template <class Listener>
std::vector<Dispatcher::Receiver<Listener>> Dispatcher::topmostFirst(std::vector<Ptr<Listener>> Node::*listeners) {
    std::vector<Receiver<Listener>> receivers;
    const std::vector<PlacedNode> order = director().runningScene()->drawingOrder({}, Hidden::Include);
    // The last drawn lies on top, hence the reverse walk.
    for (auto placed = order.rbegin(); placed != order.rend(); ++placed) {
        for (const auto& listener : placed->node->*listeners) {
            receivers.push_back({placed->node->weak_from_this(), listener});
        }
    }
    return receivers;
}

void Dispatcher::offerTouch(const Touch& touch) {
    for (const auto& receiver : topmostFirst(&Node::touchListeners_)) {
        // Asked just before each call, because an earlier handler may have disabled this listener
        // or removed its node.
        if (!receiver.listens() || !notify(receiver.listener->began, touch)) continue;
        claims_.push_back(receiver);
        if (receiver.listener->swallows) return;
    }
}

void Dispatcher::moveTouch(const Touch& touch) {
    // Walks a copy, since a handler may cause claims_ to be emptied.
    for (const auto& claim : std::vector(claims_)) {
        if (claim.listens()) notify(claim.listener->moved, touch);
    }
}

void Dispatcher::endTouch(const Touch& touch) {
    fingerIsDown_ = false;
    // Emptied before any handler runs, so a forgetTouch from within one finds no claims to notify
    // again.
    for (const auto& claim : std::exchange(claims_, {})) {
        claim.listens() ? notify(claim.listener->ended, touch) : notify(claim.listener->forgotten);
    }
}

void Dispatcher::forgetTouch() {
    fingerIsDown_ = false;
    for (const auto& claim : std::exchange(claims_, {})) {
        // Disabled listeners are told too, so that they can drop the touch.
        if (!claim.node.expired()) notify(claim.listener->forgotten);
    }
}

void Dispatcher::releaseKey(KeyCode key) {
    for (const auto& receiver : topmostFirst(&Node::keyListeners_)) {
        if (receiver.listens()) notify(receiver.listener->released, key);
    }
}

}  // namespace engine
