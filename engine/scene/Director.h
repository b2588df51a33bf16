#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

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
    /// A change has taken effect at the end of a step: a scene or a transition has started to run, and the scenes
    /// that left are let go.
    virtual void runningSceneChanged(Scene* /*running*/) {}
};

/// The surface that the game is drawn on.
struct RenderView {
    std::string name;
    /// Stretched over the picture in the middle of the window, or over the whole of a screenshot.
    Size designSize;
};

/// Keeps the stack of scenes and advances the running one. A scene change takes effect at the end of the step.
/// Of several changes in one step the last one is shown; a scene that is being transitioned away from has no say.
class Director {
public:
    /// Null until the application has set one.
    RenderView* view() { return view_ ? &*view_ : nullptr; }
    void setView(RenderView view) { view_ = std::move(view); }
    /// The design size.
    Size windowSize() const;
    /// The shortest time between two pictures. Steps keep their own rate.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// Whether the frame rate is logged once a second.
    bool showsStatistics() const { return showsStatistics_; }
    void setShowsStatistics(bool shown) { showsStatistics_ = shown; }
    void setSceneHooks(std::unique_ptr<SceneHooks> hooks);

    Scene* runningScene() const { return running_.get(); }
    bool isInTransition() const;
    /// Whether a scene change is pending or a transition runs.
    bool isChangingScene() const { return top() != runningScene() || isInTransition(); }
    /// Whether the node's scene is on its way out: replaced, covered by a push, or fading away. The scene that a
    /// transition brings in is not.
    bool isLeaving(const Node& node) const;
    /// How many scenes the stack holds, the top one included.
    int sceneCount() const { return static_cast<int>(stack_.size()); }
    /// Starts the first scene, without the hooks.
    void runWithScene(Ptr<Scene> scene);
    void replaceScene(Ptr<Scene> scene);
    void pushScene(const Ptr<Scene>& scene);
    /// Popping the last scene ends the engine.
    void popScene();

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // For the engine.

    /// Runs actions, updates and timers, makes a pending scene change, and lets go of removed nodes.
    void step();
    void keepUntilStepEnds(Ptr<Node> node) { removed_.push_back(std::move(node)); }
    /// Discards every scene.
    void shutDown();

private:
    friend class Scene;
    friend class Transition;

    Scene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool accepts(const Ptr<Scene>& scene);
    /// Has the scene discarded with the next change, unless it is still in use then.
    void retire(const Ptr<Scene>& scene);
    /// The running scene and, if that is a transition, its two scenes.
    std::vector<Ptr<Scene>> liveScenes() const;
    void runScenes();
    /// Whether anything changed.
    bool changeScene();

    std::optional<RenderView> view_;
    std::unique_ptr<SceneHooks> hooks_ = std::make_unique<SceneHooks>();
    Scheduler scheduler_;
    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> running_;
    std::vector<Ptr<Scene>> retired_;
    std::vector<Ptr<Node>> removed_;
    float frameInterval_ = kStepSeconds;
    bool showsStatistics_ = false;
    bool steppingOutgoingScene_ = false;
    bool paused_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
