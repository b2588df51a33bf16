#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;

struct Touch {
    /// In world space.
    Vec2 location;
};

enum class KeyCode { Other = 0, Back = 6 };

struct TouchListener {
    /// Returns whether it claims the touch, and so gets its moves and its end.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    /// A claimed touch is hidden from the listeners below. Read after `began` has returned.
    bool swallows = false;
    bool enabled = true;
    /// Called in place of `ended` when the end of a claimed touch cannot be delivered.
    std::function<void()> forgotten{};
};

struct KeyListener {
    std::function<void(KeyCode)> released{};
    bool enabled = true;
};

/// What a host tells the engine of the player.
struct InputEvent {
    enum class Kind { Press, Move, Release, Back, Text, Backspace, Enter };

    Kind kind;
    /// Of a touch, in world space.
    Vec2 location{};
    /// What was typed, in UTF-8.
    std::string text{};
};

/// Hands touches and keys to the listeners of the running scene, from the topmost drawn node down.
class Dispatcher {
public:
    /// The listener lasts as long as its node. One added during an event does not get that event.
    Ptr<TouchListener> listen(Node& node, TouchListener listener);
    Ptr<KeyListener> listen(Node& node, KeyListener listener);

    /// While off, all input is dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// The box that typing goes to; null when the keyboard is closed.
    Ptr<EditBox> editedBox() const { return editedBox_.lock(); }

    // For hosts and the engine.

    /// Keeps the event for the next step. Of moves in a row only the last is kept.
    void post(InputEvent event);
    /// Delivers what has been posted, up to a second move.
    void deliverEvents();
    void forgetTouch();

private:
    friend class EditBox;

    template <class Listener>
    struct Receiver {
        std::weak_ptr<Node> node;
        Ptr<Listener> listener;

        bool listens() const;
    };

    template <class Listener>
    static std::vector<Receiver<Listener>> topmostFirst(std::vector<Ptr<Listener>> Node::*listeners);
    void deliver(const InputEvent& event);
    void offerTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    static void releaseKey(KeyCode key);

    std::vector<InputEvent> queue_;
    std::vector<Receiver<TouchListener>> claims_;
    std::weak_ptr<EditBox> editedBox_;
    bool fingerIsDown_ = false;
    bool enabled_ = true;
};

Dispatcher& dispatcher();

}  // namespace engine
