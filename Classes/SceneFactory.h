#pragma once

#include "core/Screens.h"

namespace dandrelle {

/// A new scene of the screen. This is the one place that knows every screen's class.
Ptr<Scene> createSceneOf(ScreenId screen);

}  // namespace dandrelle
