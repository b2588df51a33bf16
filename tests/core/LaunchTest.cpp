/*
 * Starts the game from a store prepared in advance and compares what the launch leaves in it, on
 * the screen and in the calls to the host. Values that the launch reads go in before launch().
 * Once it has run, the checks change the store or the volumes directly, to see which of them the
 * running game follows at once.
 */
#include "core/Globals.h"
#include "core/Texts.h"
#include "tests/support/PlayTest.h"

namespace dandrelle {
namespace {

using namespace testing;

using LaunchTest = PlayTest;

TEST_F(LaunchTest, ShowsTheSplashForAMomentAndUndoesTheLastRunsBanner) {
    set("Scale_Ratio", 0.9F);
    set("Ad_Gravity_Bottom", false);
    launch();
    // The whole store is compared, so a key too many fails as surely as a wrong value. The
    // banner's 0.9 and false must have turned back into 1.0 and true.
    const Store::Values expected{
        {"SpineResetData", 1000}, {"SpineIndex", 1},     {"IsAppOpenFirsTime_Spine", false},
        {"AdScaleRatio", 1.0F},   {"Scale_Ratio", 1.0F}, {"Ad_Gravity_Bottom", true},
    };
    EXPECT_EQ(store().values(), expected);
    EXPECT_TRUE(shows("Default.png"));
    EXPECT_NEAR(waitForScreen("MainScreen"), 0.2, 0.04);
}

TEST_F(LaunchTest, ClearsTheOldKeysUpToTheStoredBound) {
    set("SpineResetData", 1001);
    // With a bound of 1001, keys 1000 and 1001 lead to the flags of a and b, which go. Key 1002
    // lies past it, so c keeps its flag.
    for (const auto& [key, name] : {std::pair{"1000", "a"}, {"1001", "b"}, {"1002", "c"}}) {
        set(key, std::string(name));
        set(std::string("SpineDataFlag_") + name, true);
    }
    launch();
    EXPECT_FALSE(store().getBool("SpineDataFlag_a") || store().getBool("SpineDataFlag_b"));
    EXPECT_TRUE(store().getBool("SpineDataFlag_c"));
    EXPECT_EQ(store().getInt("SpineResetData"), 1000);
}

TEST_F(LaunchTest, TheHostIsToldTheDevicesLanguageUnlessThePlayerChoseOne) {
    const auto toldOn = [this](const char* device) {
        quit();
        setDeviceLanguage(device);
        launch();
        return takeCalls().at(0).arguments;
    };
    for (const auto& [device, told] : {std::pair{"hr", "22"}, {"th", "49"}, {"zh", "54"}, {"xx", "13"}}) {
        EXPECT_THAT(toldOn(device), ElementsAre(VariantWith<std::string>(told))) << device;
    }
    store().setBool("IsLocalAppLanguage", true);
    store().setInt("MyMultiLanguageID", 19);
    EXPECT_THAT(toldOn("de"), ElementsAre(VariantWith<std::string>("19")));
}

TEST_F(LaunchTest, ATextFollowsTheLanguageAtOnceAndFallsBackToEnglish) {
    setDeviceLanguage("de");
    launch();
    EXPECT_EQ(ZuqMultiLanguageString("Sleeping"), "Schlafen");
    EXPECT_EQ(ZuqMultiLanguageString("No such sentence"), "No such sentence");
    store().setBool("IsLocalAppLanguage", true);
    // Nothing is relaunched here, so the lookup has to read the language anew instead of staying
    // with German.
    for (const int language : {13, 55, -1}) {
        store().setInt("MyMultiLanguageID", language);
        EXPECT_EQ(ZuqMultiLanguageString("Sleeping"), "Sleeping") << language;
    }
}

TEST_F(LaunchTest, TheBackgroundStopsAndSilencesTheGameAndOnlySwitchedOnSoundReturns) {
    const auto volumes = [] { return Vec2{audio().musicVolume(), audio().effectsVolume()}; };
    launch();
    for (const auto& [musicOn, effectsOn] : {std::pair{1, 0}, {0, 1}}) {
        music = musicOn;
        effects = effectsOn;
        background();
        // The splash gives way after about 0.2 seconds, so a full second on it proves that time
        // stands still in the background.
        wait(1);
        EXPECT_EQ(screen(), "SplashActivity");
        EXPECT_THAT(volumes(), IsAt(0, 0));
        foreground();
        EXPECT_THAT(volumes(), IsAt(musicOn, effectsOn));
    }
    waitForScreen("MainScreen", 0.3);
}

}  // namespace
}  // namespace dandrelle
