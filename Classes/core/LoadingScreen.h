#pragma once

#include "core/Creatable.h"
#include "core/ScreenLayer.h"

namespace dandrelle {

/// The overlay that a leaving screen lays over itself. It swallows every touch, so it switches input on again.
class LoadingScreen : public ScreenLayer, public Creatable<LoadingScreen> {
public:
    LoadingScreen() : ScreenLayer("LoadingScreen") {}
    bool init() override;

    /// Lays a new overlay over everything on the screen.
    static void cover(Node& screen);

    // Not used by any screen.
    void EnableTouch() { touchListener().enabled = true; }
    void DisableTouch() { touchListener().enabled = false; }
    /// The overlay leaves the back key to the screen beneath it, so there is nothing to switch.
    void EnableKeyBack() {}
    void DisableKeyBack() {}
    void Tap_Sound() override;

private:
    void onBackKey() override;
};

}  // namespace dandrelle
