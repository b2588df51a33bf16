#pragma once

#include "core/Keys.h"
#include "core/Screens.h"
#include "tests/support/PlayTest.h"

namespace dandrelle {

/// Where a point of a squeezed screen lies in the window.
Vec2 inRoom(Vec2 point, float squeeze = 0.8F);

/// A test that starts in the middle of a game: past the tutorials, with a baby called Mia.
class SavedGameTest : public PlayTest {
protected:
    /// She is a newborn at level 1 whose needs are all empty. Change the store before `enter` to start otherwise.
    SavedGameTest();

    /// Stores a stage with the first level that belongs to it.
    static void growTo(Stage stage);
    static void setNeeds(float play, float food, float bath, float sleep);
    /// Goes straight to a screen, and waits until its drawer is up and its back key works.
    void enter(ScreenId screen);
    using PlayTest::enter;

    /// The baby as she is shown, whatever her stage.
    ShownNode baby() const;
    /// Opens the decoration panel.
    void openPanel();
    /// Turns the panel's pages until the icon or the thumbnail shows, taps it, and waits for its answer.
    void chooseCategory(std::string_view icon);
    void chooseItem(std::string_view thumbnail);

private:
    void choose(std::string_view picture, bool onLowerStrip);
};

}  // namespace dandrelle
