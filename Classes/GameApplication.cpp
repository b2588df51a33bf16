/*
 * Takes the game from launch to its splash scene, and silences or restores it as it leaves and
 * regains the foreground. The launch is one ordered sequence: the view comes first because the
 * display set-up writes to it, and the scene hooks and the screen factory are in place before the
 * first scene runs. The helpers pass nothing to each other; they work through the store and the
 * game's globals.
 */
#include "GameApplication.h"

#include <algorithm>

#include "SceneFactory.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/GoogleAnalytics.h"
#include "core/Keys.h"
#include "core/Sounds.h"
#include "core/Texts.h"
#include "core/demoClass.h"
#include "engine_additions/BannerSqueeze.h"

namespace dandrelle {

namespace {

/// What the game does as scenes change: the banner's squeeze, and the music as each running scene would have it.
class SceneChanges final : public BannerSqueeze {
public:
    using BannerSqueeze::BannerSqueeze;

    void runningSceneChanged(engine::Scene* /*running*/) override { applyMusicVolume(); }
};

void restoreLanguage() {
    refreshLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);
}

// Clears one flag for each name stored under the numbers from 1000 to the bound, then sets the
// bound back to 1000. A bound of 1002 makes this launch visit 1000, 1001 and 1002, and the next
// one only 1000. A bound below 1000 skips the loop.
void clearOldKeys() {
    constexpr int kFirstOldKey = 1000;
    // A damaged bound must not hold up the launch.
    constexpr int kLastOldKey = 100000;
    const int last = std::min(store().getInt(keys::kOldDataBound), kLastOldKey);
    for (int i = kFirstOldKey; i <= last; ++i) {
        const std::string name = store().getString(getFormatedString(keys::kOldDataName, i));
        store().setBool(getFormatedString(keys::kOldDataFlag, name), false);
    }
    store().setInt(keys::kOldDataIndex, 1);
    store().setBool(keys::kOldDataFirstOpen, false);
    store().setInt(keys::kOldDataBound, kFirstOldKey);
    store().flush();
}

void noteLaunchTime() {
    rawtime = std::chrono::system_clock::to_time_t(now());
    localtime_r(&rawtime, &timeinfo);
}

// Both scales go back to 1 before the hooks that receive the same keys are made, so a squeeze
// stored by an earlier run does not carry over.
void startWithoutBanner() {
    store().setFloat(keys::kStackScale, 1);
    store().setFloat(keys::kReplacementScale, 1);
    store().setBool(keys::kBannerAtBottom, true);
    store().flush();
    director().setSceneHooks(std::make_unique<SceneChanges>(BannerSqueeze::Keys{
        .replacementScale = keys::kReplacementScale,
        .stackScale = keys::kStackScale,
        .hasBanner = keys::kHasBanner,
        .bannerLoaded = keys::kBannerLoaded,
    }));
}

void setUpDisplay() {
    isIphone5 = true;
    I5_Height = static_cast<int>(kTallScreenOffset);
    director().setShowsStatistics(false);
    director().setFrameInterval(1.0F / 60);
    director().view()->designSize = kDesignSize;
}

}  // namespace

void GameApplication::initGLContextAttrs() {
    setContextAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::applicationDidFinishLaunching() {
    // A view that exists already is kept; setUpDisplay gives it the design size later.
    if (!director().view()) director().setView({.name = "AndroidSampleProject", .designSize = kDesignSize});
    restoreLanguage();
    clearOldKeys();
    towerPositions = PropertyList::load("MultiLanguage.plist");
    noteLaunchTime();
    audio().playMusic("level screen.mp3", /*loop=*/true);
    startWithoutBanner();
    GoogleAnalytics::setTrackerWithTrackingId(setting("tracking-id"));
    setUpDisplay();
    setScreenFactory(createSceneOf);
    director().runWithScene(createSceneOf(ScreenId::Splash));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    // The music gets no pause of its own here, only volume 0, so the way back has to set its
    // volume again.
    audio().setMusicVolume(0);
}

void GameApplication::applicationWillEnterForeground() {
    director().resume();
    audio().resumeAllEffects();
    applyMusicVolume();
    // With any other value of the setting the effects stay at the 0 that the way to the background
    // gave them.
    if (effects == 1) audio().setEffectsVolume(1);
}

}  // namespace dandrelle
