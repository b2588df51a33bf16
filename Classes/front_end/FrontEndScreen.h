#pragma once

#include "core/ScreenLayer.h"

namespace dandrelle {

/// What the title screen and the map have in common: their music, their lively buttons and the language popup.
class FrontEndScreen : public ScreenLayer {
public:
    using ScreenLayer::ScreenLayer;

protected:
    /// Loops the music, which is heard if the music switch is on.
    static void startMusic(const std::string& file);
    /// Rocks a button from side to side, a quarter of the way in `turn` seconds, and hops; without end.
    static ActionPtr wiggle(float turn, float hop = 0.5F);

    /// Answers a tap on the language button.
    void openLanguagePopup(Node& button);
    /// False when it was not open.
    bool closeLanguagePopup();
};

}  // namespace dandrelle
