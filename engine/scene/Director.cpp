#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Transition* asTransition(Scene* scene) {
    return dynamic_cast<Transition*>(scene);
}

bool holds(const std::vector<Ptr<Scene>>& scenes, const Ptr<Scene>& scene) {
    return std::ranges::find(scenes, scene) != scenes.end();
}

}  // namespace

Size Director::windowSize() const {
    return view_ ? view_->designSize : Size{};
}

void Director::setSceneHooks(std::unique_ptr<SceneHooks> hooks) {
    hooks_ = hooks ? std::move(hooks) : std::make_unique<SceneHooks>();
}

bool Director::isInTransition() const {
    return asTransition(running_.get()) != nullptr;
}

bool Director::isLeaving(const Node& node) const {
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    Scene* coming = top();
    if (const Transition* fade = asTransition(coming)) coming = &fade->incoming();
    return root != coming;
}

// Requests only edit the stack. `changeScene` then makes what runs agree with it, however many there were.

void Director::runWithScene(Ptr<Scene> scene) {
    if (accepts(scene)) stack_.push_back(std::move(scene));
}

void Director::replaceScene(Ptr<Scene> scene) {
    if (stack_.empty()) return runWithScene(std::move(scene));
    if (!accepts(scene)) return;
    retire(std::exchange(stack_.back(), scene));
    hooks_->sceneReplaced(running_.get(), *scene);
}

void Director::pushScene(const Ptr<Scene>& scene) {
    if (!accepts(scene)) return;
    // A transition cannot be resumed, so the scene that it leads to waits in its place.
    if (const Transition* covered = asTransition(top())) retire(std::exchange(stack_.back(), covered->incoming_));
    stack_.push_back(scene);
    hooks_->scenePushed(running_.get(), *scene);
}

void Director::popScene() {
    if (steppingOutgoingScene_ || stack_.empty()) return;
    retire(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) return end();
    hooks_->scenePopped(running_.get(), *top());
}

bool Director::accepts(const Ptr<Scene>& scene) {
    if (!scene || scene.get() == top()) return false;
    if (steppingOutgoingScene_) retire(scene);
    return !steppingOutgoingScene_;
}

void Director::retire(const Ptr<Scene>& scene) {
    retired_.push_back(scene);
    if (const Transition* transition = asTransition(scene.get())) retired_.push_back(transition->incoming_);
}

void Director::step() {
    if (!paused_ && running_) runScenes();
    const bool changed = changeScene();
    // Moved out first, since a destructor may remove further nodes.
    std::exchange(removed_, {}).clear();
    if (changed) hooks_->runningSceneChanged(running_.get());
}

void Director::runScenes() {
    const Transition* transition = asTransition(running_.get());
    if (!transition) return scheduler_.step({running_.get()});
    if (transition->outgoing_) {
        steppingOutgoingScene_ = true;
        scheduler_.step({transition->outgoing_.get()});
        steppingOutgoingScene_ = false;
    }
    scheduler_.step({transition->incoming_.get(), running_.get()});
}

std::vector<Ptr<Scene>> Director::liveScenes() const {
    const Transition* transition = asTransition(running_.get());
    auto scenes =
        transition ? std::vector{transition->outgoing_, transition->incoming_, running_} : std::vector{running_};
    std::erase(scenes, nullptr);
    return scenes;
}

bool Director::changeScene() {
    if (top() == running_.get() && retired_.empty()) return false;

    const std::vector<Ptr<Scene>> before = liveScenes();
    if (Transition* next = asTransition(top()); next && next != running_.get()) {
        const Transition* interrupted = asTransition(running_.get());
        const Ptr<Scene>& shown = interrupted ? interrupted->incoming_ : running_;
        if (shown != next->incoming_) next->outgoing_ = shown;
    }
    running_ = stack_.empty() ? nullptr : stack_.back();
    const std::vector<Ptr<Scene>> after = liveScenes();

    std::vector<Ptr<Scene>> leaving = std::exchange(retired_, {});
    for (const auto& scene : before) {
        if (holds(after, scene)) continue;
        scene->onExit();
        leaving.push_back(scene);
    }
    for (const auto& scene : leaving) {
        if (!holds(after, scene) && !holds(stack_, scene)) scene->discard();
    }
    for (const auto& scene : after) {
        if (!scene->isRunning()) scene->onEnter();
    }
    return true;
}

void Director::shutDown() {
    end();
    while (running_ || !stack_.empty() || !retired_.empty() || !removed_.empty()) {
        for (const auto& scene : std::exchange(stack_, {})) {
            retire(scene);
        }
        changeScene();
        std::exchange(removed_, {}).clear();
    }
}

}  // namespace engine
