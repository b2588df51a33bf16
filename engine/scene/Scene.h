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

    float duration() const;
    Scene& incoming() const;

    void onEnter() override;
    void onExit() override;

protected:
    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    /// Has the director replace the transition by the incoming scene.
    void finish();
};

}  // namespace engine
