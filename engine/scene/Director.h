#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace engine {

/// Lets a game take part in scene changes. Each hook runs after the director's own work.
class SceneHooks {
public:
    virtual ~SceneHooks() = default;

    /// Every scene, transitions included, as it is constructed.
    virtual void sceneCreated(Scene& /*scene*/) {}
    virtual void sceneReplaced(Scene* /*running*/, Scene& /*next*/) {}
    virtual void scenePushed(Scene* /*running*/, Scene& /*next*/) {}
    virtual void scenePopped(Scene* /*running*/, Scene& /*next*/) {}
};

/// The surface that the game is drawn on.
struct RenderView {
    std::string name;
    /// Stretched over the whole window, whatever its shape.
    Size designSize;
};

/// Keeps the stack of scenes and advances the running one. A scene change takes effect at the end of the step.
class Director {
public:
    /// Null until the application has set one.
    RenderView* view();
    void setView(RenderView view);
    /// The design size.
    Size windowSize() const;
    void setFrameInterval(float seconds);
    void setShowsStatistics(bool shown);
    void setSceneHooks(std::unique_ptr<SceneHooks> hooks);

    Scene* runningScene() const;
    /// How many scenes the stack holds, the top one included.
    int sceneCount() const;
    /// Starts the first scene, without the hooks.
    void runWithScene(Ptr<Scene> scene);
    void replaceScene(Ptr<Scene> scene);
    void pushScene(Ptr<Scene> scene);
    /// Popping the last scene ends the engine.
    void popScene();

    void pause();
    void resume();
    bool isPaused() const;
    void end();
    bool hasEnded() const;
};

Director& director();

}  // namespace engine
