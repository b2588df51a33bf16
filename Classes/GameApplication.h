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
};

}  // namespace dandrelle
