#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size. Its anchor, the centre, is only the point that it scales about.
class Layer : public Node {
public:
    Layer();
};

/// The root of all that is shown at one time. Sized and anchored like a layer, until the director's hooks see it.
class Scene : public Node {
public:
    Scene();
};

/// A scene that runs and draws the outgoing and the incoming scene, and then gives way to the incoming one.
class Transition : public Scene {
public:
    Transition(float duration, Ptr<Scene> incoming);

    float duration() const { return duration_; }
    Scene& incoming() const { return *incoming_; }

    void onExit() override;
    /// Both scenes, and the transition's own children above them.
    std::vector<PlacedNode> drawingOrder(const Transform& parentToWorld, Hidden hidden) override;

protected:
    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    /// Has the director replace the transition by the incoming scene.
    void finish();

private:
    friend class Director;

    float duration_;
    Ptr<Scene> incoming_;
    /// Null until the transition runs, and when nothing ran before it.
    Ptr<Scene> outgoing_;
};

}  // namespace engine
