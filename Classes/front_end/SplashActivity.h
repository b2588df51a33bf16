#pragma once

#include "core/Creatable.h"
#include "core/ScreenLayer.h"

namespace dandrelle {

/// The launch picture, shown for a moment before the title screen.
class SplashActivity : public ScreenLayer, public Creatable<SplashActivity> {
public:
    SplashActivity() : ScreenLayer("SplashActivity") {}
    bool init() override;

private:
    void Navigate();
};

}  // namespace dandrelle
