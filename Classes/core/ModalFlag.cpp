/*
 * Combines the remembered raised_ with the node's running state, so that raising and entering the
 * scene can come in either order.
 */
#include "core/ModalFlag.h"

namespace dandrelle {

Ptr<ModalFlag> ModalFlag::raiseOn(Node& popup, bool& flag) {
    auto keeper = popup.addChild(make<ModalFlag>(flag));
    keeper->raise();
    return keeper;
}

void ModalFlag::raise() {
    raised_ = true;
    if (isRunning()) flag_ = true;
}

void ModalFlag::lower() {
    // A keeper that is not running has already cleared the flag in onExit or never set it, so it
    // leaves the bool to whoever else may use it.
    if (raised_ && isRunning()) flag_ = false;
    raised_ = false;
}

void ModalFlag::onEnter() {
    Node::onEnter();
    if (raised_) flag_ = true;
}

void ModalFlag::onExit() {
    if (raised_) flag_ = false;
    Node::onExit();
}

}  // namespace dandrelle
