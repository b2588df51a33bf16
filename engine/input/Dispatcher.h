#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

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
};

struct KeyListener {
    std::function<void(KeyCode)> released{};
    bool enabled = true;
};

/// Hands touches and keys to the listeners of the running scene, from the topmost drawn node down.
class Dispatcher {
public:
    /// The listener lasts as long as its node. One added during an event does not get that event.
    Ptr<TouchListener> listen(Node& node, TouchListener listener);
    Ptr<KeyListener> listen(Node& node, KeyListener listener);

    /// While off, all input is dropped.
    void setEnabled(bool enabled);
    bool isEnabled() const;
};

Dispatcher& dispatcher();

}  // namespace engine
