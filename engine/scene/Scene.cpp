/*
 * Sets up window-sized root nodes and runs the handover from one scene to another. A transition
 * keeps both scenes, draws them beneath its own children, and in the end asks the director to put
 * the incoming scene in its place.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
    setAnchor({0.5f, 0.5f});
    ignoreAnchorForPosition();
}

Scene::Scene() {
    setSize(director().windowSize());
    setAnchor({0.5f, 0.5f});
    ignoreAnchorForPosition();
    // Only the `Scene` part exists at this point, so virtual calls made by the hook do not reach a
    // derived class.
    director().hooks_->sceneCreated(*this);
}

Transition::Transition(float duration, Ptr<Scene> incoming) : duration_(duration), incoming_(std::move(incoming)) {}

void Transition::onExit() {
    Scene::onExit();
    incoming_->setVisible(true);
    // It may come back, when the transition was pushed over it.
    if (outgoing_) outgoing_->setVisible(true);
}

std::vector<PlacedNode> Transition::drawingOrder(const Transform& parentToWorld, Hidden hidden) {
    std::vector<PlacedNode> order;
    const auto append = [&order](const std::vector<PlacedNode>& more) {
        order.insert(order.end(), more.begin(), more.end());
    };
    // The two scenes get the transition's own map through this, while `Scene::drawingOrder`
    // applies it by itself and so takes `parentToWorld`. Each of the three lists is sorted alone,
    // so a global z-order cannot lift a node of the outgoing scene above the incoming one.
    const Transform toWorld = parentToWorld * toParentTransform();
    if (outgoing_) append(outgoing_->drawingOrder(toWorld, hidden));
    append(incoming_->drawingOrder(toWorld, hidden));
    append(Scene::drawingOrder(parentToWorld, hidden));
    return order;
}

void Transition::swapScenes() {
    if (outgoing_) outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void Transition::finish() {
    // A change that was asked for in the meantime has the last word.
    if (director().top() == this) director().replaceScene(incoming_);
}

}  // namespace engine
