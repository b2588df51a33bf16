#include "core/Globals.h"
#include "core/Keys.h"
#include "core/Screens.h"
#include "tests/support/PlayTest.h"

namespace dandrelle {

namespace {

class LevelCheckTest : public PlayTest {};

TEST_F(LevelCheckTest, ARoomThatIsFadingAwayLeavesTheFullBarToTheNext) {
    launch();
    waitForScreen("MainScreen");
    store().setBool(keys::kAsleep, true);
    store().setFloat(keys::kHeartBar, 95);
    Heart_Count = 2;
    switchToScreen(ScreenId::LivingRoom);
    wait(1);

    // The check falls due three seconds after the heart, in the middle of the fade to the bedroom.
    tap("heart_progress_2.png");
    wait(0.2);
    tap("Bunny1_sleep.json");
    wait(1.8);
    tap("ok.png");
    waitForScreen("Sleepview");
    tap("heart_progress_2.png");
    wait(3.5);

    EXPECT_EQ(Level_Number, 2) << "one full bar is one level";
    EXPECT_TRUE(shows("LevelUp_Popup.png"));
}

}  // namespace

}  // namespace dandrelle
