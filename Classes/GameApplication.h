#pragma once

#include "engine_additions/ExtendedApplication.h"

namespace dandrelle {

/// The game as the engine sees it: its launch, and its way to the background and back.
class GameApplication : public ExtendedApplication {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    /// The music's volume as the game left. The dark bedroom keeps the day's music silent under its lullaby, so
    /// coming back must not simply turn it up.
    float musicVolumeOnLeaving_ = 1;
};

}  // namespace dandrelle
