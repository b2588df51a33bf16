#pragma once

#include <string_view>

#include "core/Screens.h"
#include "desktop/Activity.h"
#include "engine/platform/Engine.h"
#include "engine/storage/TemporaryFolder.h"

namespace dandrelle::bench {

/// The game as the desktop program runs it, with its window, its sound and a save on disk, but a frame at a time.
class Rig {
public:
    /// Launches a game that is past its tutorials, and draws its first picture.
    Rig();

    Engine& engine() { return engine_; }
    /// A step, and its picture to the last pixel.
    void frame();
    void draw();
    /// Runs the steps of that time, and draws the last of them.
    void skip(double seconds);

    /// Goes straight to the screen, and draws its first frame.
    void enter(ScreenId screen);
    /// Taps the middle of a picture on the screen. Throws `std::runtime_error` when there is none of that name.
    void tap(std::string_view picture);
    void tap(Vec2 point);

    /// For the next screen that is entered.
    static void growTo(Stage stage);

private:
    TemporaryFolder folder_;
    desktop::Activity activity_{folder_.path()};
    Engine engine_;
};

}  // namespace dandrelle::bench
