#pragma once

#include "tests/support/SavedGameTest.h"

namespace dandrelle {

/// A test of the title screen or the map, on a game that is under way.
class FrontEndTest : public SavedGameTest {
protected:
    /// Goes to the screen and waits out its entrance, whose sounds and calls are dropped.
    void settleOn(ScreenId screen) {
        enter(screen);
        wait(3);
        takeSounds();
        takeCalls();
    }

    /// The names of the Java methods called since last asked.
    std::vector<std::string> takeMethods() {
        std::vector<std::string> methods;
        for (const JavaCall& call : takeCalls()) {
            methods.push_back(call.method);
        }
        return methods;
    }
};

}  // namespace dandrelle
