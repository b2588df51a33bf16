#pragma once

#include "core/Common.h"

namespace dandrelle {

/// Keeps one of the global "popup is open" flags for a popup, as its child. The flag is set only while the popup is
/// open and in the running scene, so however the popup goes away, the flag goes with it.
class ModalFlag : public Node {
public:
    explicit ModalFlag(bool& flag) : flag_(flag) {}

    /// Adds a flag to a popup that is open for as long as it exists.
    static Ptr<ModalFlag> raiseOn(Node& popup, bool& flag);

    void raise();
    void lower();
    bool isRaised() const { return raised_; }

    void onEnter() override;
    void onExit() override;

private:
    bool& flag_;
    bool raised_ = false;
};

}  // namespace dandrelle
