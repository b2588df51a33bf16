#include "core/Globals.h"
#include "tests/support/SavedGameTest.h"

namespace dandrelle {
namespace {

using DecorationTray = SavedGameTest;

TEST_F(DecorationTray, ATouchHighUpInAnyRoomClosesIt) {
    for (const ScreenId room : {ScreenId::LivingRoom, ScreenId::FeedingRoom, ScreenId::Bathroom, ScreenId::Bedroom}) {
        enter(room);
        openPanel();
        ASSERT_TRUE(shows("Mainpanel.png")) << number(room);
        // High above the panel, where the room's squeeze moves its own units furthest from the window's.
        tap(Vec2{384, 900});
        wait(1.1);
        EXPECT_FALSE(shows("Mainpanel.png")) << number(room);
    }
}

TEST_F(DecorationTray, TheTopOfTheBedroomLampOnlyClosesIt) {
    enter(ScreenId::Bedroom);
    openPanel();
    const ShownNode lamp = find("Sleepview_useitem6_0.png");
    tap(Vec2{lamp.box.centre().x, lamp.box.y + lamp.box.height - 5});
    wait(1.1);
    EXPECT_FALSE(shows("Mainpanel.png"));
    EXPECT_FALSE(Is_Sleep);
}

}  // namespace
}  // namespace dandrelle
