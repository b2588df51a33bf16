/*
 * Puts a game in progress into the store and works the decoration panel by the names of its
 * pictures. The constructor writes the finished tutorials, the name and the growth, and a test may
 * change any of it until `enter` launches the game and swaps in the wanted scene. Panel choices
 * all end in `choose`, which differs only by the strip whose pages it turns.
 */
#include "tests/support/SavedGameTest.h"

#include <algorithm>

#include "SceneFactory.h"
#include "baby/Baby.h"
#include "core/Progress.h"
#include "hud/RoomDrawer.h"

namespace dandrelle {

SavedGameTest::SavedGameTest() {
    for (const keys::Key done :
         {keys::kGameStarted, keys::kTutorialStarted, keys::kTutorialSkipped, keys::kTutorialFinished}) {
        store().setBool(done, true);
    }
    store().setString(keys::kBabyName, "Mia");
    store().setInt(keys::kCrown, 1);
    store().setInt(keys::kLivingPet, 1);
    growTo(Stage::Newborn);
}

void SavedGameTest::growTo(Stage stage) {
    store().setInt(keys::kLevel, ByStage<int>{kFirstLevel, kToddlerLevel, kGirlLevel}[stage]);
    storeGrowth(stage);
}

void SavedGameTest::setNeeds(float play, float food, float bath, float sleep) {
    const std::array levels{play, food, bath, sleep};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        store().setFloat(needKey(kNeedRooms.at(i)), levels.at(i));
    }
}

void SavedGameTest::enter(ScreenId screen) {
    if (!director().runningScene()) launch();
    // The title screen loads the save, so the way leads through it.
    if (this->screen() == "SplashActivity") wait(0.3);
    dispatcher().setEnabled(true);
    for (const RoomNumber room : kNeedRooms) {
        if (selectRoom(room) == screen) break;
    }
    showScene(createSceneOf(screen));
    wait(1.1);
}

Vec2 inRoom(Vec2 point, float squeeze) {
    // Only the distance from the middle height shrinks: at 0.8, a point 100 from the centre line
    // ends up 80 from it, and x stays as it is.
    return {point.x, kScreenCentre.y + (point.y - kScreenCentre.y) * squeeze};
}

ShownNode SavedGameTest::baby() const {
    for (const char* skeleton : {"Girl.json", "baby_2.json"}) {
        if (const auto found = findAll(skeleton); !found.empty()) return found.front();
    }
    return findAll("Baby_Front done.json").at(0);
}

void SavedGameTest::openPanel() {
    tap("MainLayer_btn_thumb1.png");
    wait(0.8);
}

void SavedGameTest::chooseCategory(std::string_view icon) {
    choose(icon, true);
}

void SavedGameTest::chooseItem(std::string_view thumbnail) {
    choose(thumbnail, false);
}

void SavedGameTest::choose(std::string_view picture, bool onLowerStrip) {
    constexpr float kStripDivide = 90;
    constexpr float kPanelTop = 280;
    const auto turn = [&](const char* arrowPicture) {
        for (const ShownNode& arrow : findAll(arrowPicture)) {
            const Vec2 at = arrow.box.centre();
            // Both strips use the same arrow pictures, so height tells them apart: an arrow at y =
            // 50 belongs to the lower strip, one at y = 150 to the upper.
            const bool onStrip = at.y > 0 && at.y < kPanelTop && (at.y < kStripDivide) == onLowerStrip;
            if (!onStrip || arrow.opacity != kOpaque) continue;
            tap(at);
            wait(0.5);
            return true;
        }
        return false;
    };
    // Forward until no opaque arrow is left, then back, so that a picture on a page before the
    // current one is found too.
    while (!shows(picture) && turn("View1_Next.png")) {
    }
    while (!shows(picture) && turn("View1_Pre.png")) {
    }
    tap(picture);
    wait(0.7);
}

}  // namespace dandrelle
