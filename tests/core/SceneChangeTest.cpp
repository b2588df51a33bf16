/*
 * Tries scene changes, the banner's squeeze and input locks on the empty stage that the fixture
 * puts up after launch. Requests go in through the game's free functions and the host's native
 * entry points, and the results are read from the running scene, the drawn pictures and the global
 * flags. The squeeze sits on the running scene as a whole, so it has to be carried over whenever
 * another scene takes its place. Most checks depend on time, and step() or wait() must run before
 * a requested change can be seen.
 */
#include "core/Globals.h"
#include "core/LoadingScreen.h"
#include "core/ModalFlag.h"
#include "core/Natives.h"
#include "core/Screens.h"
#include "tests/core/StageTest.h"

namespace dandrelle {
namespace {

using namespace testing;

/// Counts the input that reaches it.
class Listener : public ScreenLayer {
public:
    Listener() : ScreenLayer("Listener") {}
    bool init() override {
        startListening();
        return true;
    }

    int touches = 0;
    int backKeys = 0;

private:
    void onTouchesEnded(const Touch& /*touch*/) override { ++touches; }
    void onBackKey() override { ++backKeys; }
};

class SceneChangeTest : public StageTest {
protected:
    static float squeeze() { return director().runningScene()->scaleY(); }
};

TEST_F(SceneChangeTest, TheRoundFadeSwapsTheScenesWhenItIsClosedAndDropsFurtherRequests) {
    stage->addChild(make<Sprite>("MS_play.png"));
    fadeToScreen(ScreenId::Map);
    // A second request during the fade must be dropped. Building the title screen would set
    // GameLaunchFirstTime, which is how the last check notices it.
    switchToScreen(ScreenId::Title);
    step();
    const float open = find("FxTransitionRoundFade.png").box.width;
    EXPECT_FALSE(shows("LevelBg.png"));
    EXPECT_NEAR(waitForShown("LevelBg.png"), 0.5, 0.04);
    EXPECT_FALSE(shows("MS_play.png"));
    EXPECT_NEAR(open / find("FxTransitionRoundFade.png").box.width, 17, 0.6);
    EXPECT_NEAR(waitForScreen("LevelScreen"), 0.5, 0.04);
    EXPECT_FALSE(store().getBool("GameLaunchFirstTime")) << "the title screen must not even be built";
}

TEST_F(SceneChangeTest, TheBannerSqueezesTheSceneTowardsItsTopAndEveryLaterSceneAtOnce) {
    natives::ScaleMyView("89 per cent");
    wait(0.25);
    // Halfway from 1 to 0.9 after a quarter of a second, so the full squeeze takes about half a
    // second.
    EXPECT_NEAR(squeeze(), 0.95, 0.005);
    wait(0.3);
    EXPECT_THAT(stage->toWorld({0, 1024}), IsAt(0, 1024));
    // At 0.9 the height of 1024 loses 102.4. The top edge stays put, so the bottom edge rises by
    // all of it.
    EXPECT_THAT(stage->toWorld({0, 0}), IsAt(0, 102.4));
    natives::ScaleMyView("89");
    // The same number again must not start another movement.
    EXPECT_FALSE(director().runningScene()->isBusy());

    fadeToScreen(ScreenId::Map);
    wait(0.2);
    EXPECT_THAT(scaleOf(*stage->parent()), IsAt(1, 1)) << "the fade is squeezed, so the scene in it is not";
    EXPECT_FLOAT_EQ(squeeze(), 0.9F);
    waitForScreen("LevelScreen");
    EXPECT_FLOAT_EQ(squeeze(), 0.9F);
}

TEST_F(SceneChangeTest, ABannerAtTheTopKeepsTheBottomEdgeAndAnyTextIsSafe) {
    store().setBool("Ad_Gravity_Bottom", false);
    natives::ScaleMyView("89");
    wait(0.6);
    // Measured from the fixed bottom edge, 1000 shrinks to 890.
    EXPECT_THAT(stage->toWorld({0, 1000}), IsAt(0, 890));
    natives::ScaleMyView("none");
    EXPECT_EQ(ScalePixels, 1);
    // Too many digits for an int, yet the result must stay positive.
    natives::ScaleMyView("99999999999999999999999");
    EXPECT_GT(ScalePixels, 0);
}

TEST_F(SceneChangeTest, PushAndPopSqueezeOnlyWhileABannerIsLoaded) {
    store().setFloat("AdScaleRatio", 0.8F);
    for (const auto& [hasBanner, loaded] : {std::pair{false, true}, {true, false}, {true, true}}) {
        store().setBool("AdView", hasBanner);
        store().setBool("isAdLoaded", loaded);
        // Both flags are needed for 0.8. The scene that popScreen() uncovers is checked too, as it
        // has a scale of its own.
        const float expected = hasBanner && loaded ? 0.8F : 1;
        pushScreen(ScreenId::Splash);
        step();
        EXPECT_EQ(squeeze(), expected);
        popScreen();
        step();
        EXPECT_EQ(squeeze(), expected);
    }
}

TEST_F(SceneChangeTest, AModalFlagIsSetOnlyWhileItsPopupIsInTheRunningScene) {
    ModalFlag::raiseOn(*stage, isTryPopupOpen);
    EXPECT_TRUE(isTryPopupOpen);
    // The stage still exists beneath the pushed scene, so the flag has to follow its leaving and
    // entering, not its lifetime.
    pushScreen(ScreenId::Splash);
    step();
    EXPECT_FALSE(isTryPopupOpen);
    popScreen();
    step();
    EXPECT_TRUE(isTryPopupOpen);
    showScene(make<Scene>());
    EXPECT_FALSE(isTryPopupOpen);
}

TEST_F(SceneChangeTest, TheLoadingOverlayUnlocksInputAndSwallowsTouchesButNotTheBackKey) {
    const auto below = stage->addChild(make<Listener>());
    back();
    wait(1);
    tap(kScreenCentre);
    below->Touch_Disable();
    LoadingScreen::cover(*below);
    tap(kScreenCentre);
    back();
    // Two taps and two back presses were sent, so exactly one of each got through.
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(below->backKeys, 1);
    EXPECT_TRUE(shows("Loading_bg.png") && shows("loadingbar.png"));
}

TEST_F(SceneChangeTest, OneKindOfLockReplacesAPendingUnlockAndTheOtherKeepsIt) {
    const auto layer = stage->addChild(make<Listener>());
    layer->Touch_Method(1);
    layer->Touch_Method(2);
    layer->SetTouchWithDuration(3);
    // The 2 replaces the pending 1, and the later request for 3 leaves that 2 in force.
    EXPECT_NEAR(waitForUnlock(), 2, 0.04);
}

}  // namespace
}  // namespace dandrelle
