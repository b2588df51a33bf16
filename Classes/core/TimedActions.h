#pragma once

// The game's own steps for action sequences. Each takes effect when the sequence reaches it.
#include "core/Common.h"

namespace dandrelle {

/// Gives a sprite another picture after `duration`. The change is an action of its own on the sprite, so it still
/// happens when the sequence that held this step is stopped.
class FxImageChange : public Action {
public:
    FxImageChange(std::string file, float duration) : Action(duration), file_(std::move(file)) {}
    static std::unique_ptr<FxImageChange> create(std::string file, float duration = 0);

    const std::string& getFileName() const { return file_; }
    std::unique_ptr<FxImageChange> clone() const { return create(file_, duration()); }

    void startWithTarget(Node& target) override;

private:
    std::string file_;
};

/// Plays a sound for as long as the action lasts, and cuts it then.
class FxSoundAction : public Action {
public:
    FxSoundAction(std::string file, float duration, int loop) : Action(duration), file_(std::move(file)), loop_(loop) {}
    static std::unique_ptr<FxSoundAction> create(std::string_view file, float duration, int loop = 0);

    const std::string& getFileName() const { return file_; }
    /// The sound that it started; 0 before that.
    SoundId getID() const { return sound_; }
    /// The loop flag.
    int getIDD() const { return loop_; }
    std::unique_ptr<FxSoundAction> clone() const { return create(file_, duration(), loop_); }
    std::unique_ptr<FxSoundAction> reverse() const { return clone(); }

    void startWithTarget(Node& target) override;
    void stop() override;

private:
    std::string file_;
    int loop_;
    SoundId sound_ = 0;
};

/// Hands a number to one of the node's setters.
template <class Value, void (Node::*setter)(Value)>
class FxValueChange : public Action {
public:
    explicit FxValueChange(unsigned value) : value_(value) {}
    static std::unique_ptr<FxValueChange> create(unsigned value) { return std::make_unique<FxValueChange>(value); }

    /// The number.
    unsigned getFileName() const { return value_; }

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        (target.*setter)(static_cast<Value>(value_));
    }

private:
    unsigned value_;
};

using FxZorderLocal = FxValueChange<int, &Node::setZOrder>;
using FxZorderGlobal = FxValueChange<float, &Node::setGlobalZOrder>;
using FxTagChange = FxValueChange<int, &Node::setTag>;

/// Sets or queues an animation of a skeleton, if that skeleton still exists.
template <void (Skeleton::*start)(int, std::string_view, bool)>
class FxAnimationChange : public Action {
public:
    FxAnimationChange(const Ptr<Skeleton>& skeleton, std::string animation, bool loop)
        : skeleton_(skeleton), animation_(std::move(animation)), loop_(loop) {}
    static std::unique_ptr<FxAnimationChange> create(const Ptr<Skeleton>& skeleton, std::string animation, bool loop) {
        return std::make_unique<FxAnimationChange>(skeleton, std::move(animation), loop);
    }

    void update(float /*progress*/) override {
        if (const auto skeleton = skeleton_.lock()) ((*skeleton).*start)(kTrack, animation_, loop_);
    }

private:
    std::weak_ptr<Skeleton> skeleton_;
    std::string animation_;
    bool loop_;
};

using FxSetAnimation = FxAnimationChange<&Skeleton::setAnimation>;
using FxAddAnimation = FxAnimationChange<&Skeleton::addAnimation>;

/// The short swish of a panel or the drawer sliding.
ActionPtr slideSound(float seconds = 0.16F);

}  // namespace dandrelle
