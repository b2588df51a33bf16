#include <SDL2/SDL_mixer.h>

#include "TestPaths.h"
#include "core/GoogleAnalytics.h"
#include "core/TimedActions.h"
#include "core/demoClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayTest.h"

namespace dandrelle {
namespace {

using namespace testing;

/// Notes each method in full, and finds none.
class EmptyHost : public JavaBridge {
public:
    // Class path, name and signature are joined into one string, so a slip in any of them shows in
    // the comparison. Returning false tells the caller that there is no such method.
    bool callStatic(const JavaMethod& method, const std::vector<JavaArgument>& /*arguments*/) override {
        asked.push_back(method.classPath + "." + method.name + method.signature);
        return false;
    }
    // For a call on another method's result just the two names are noted, as in "getAd.adhide".
    bool callOnResult(const JavaMethod& getter, const std::string& instanceMethod) override {
        asked.push_back(getter.name + "." + instanceMethod);
        return false;
    }

    std::vector<std::string> asked;
};

class HostTest : public Test {
protected:
    HostTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // The engine is given the folder's path and a pointer to the host. Members are destroyed in
    // reverse order, so both must be declared before it to outlive it.
    TemporaryFolder folder_;
    EmptyHost host_;
    Engine engine_{{.assetDirectory = kAssetDirectory,
                    .dataDirectory = folder_.path(),
                    .javaBridge = &host_,
                    .sound = Audio::Output::Speakers}};
};

// A wrong class or signature is not found on a phone, and nothing else would tell.
TEST_F(HostTest, MethodsAreLookedUpAsTheActivityDeclaresThemAndOnlyAnalyticsLogsAMiss) {
    const LogCapture log;
    demoClass::ZUQPromotion_ShowHomeScreenPopup(true);
    demoClass::My_LanguageCodeIs(13);
    demoClass::Open_Share_Sheet();
    demoClass::Photo_Save(kSavedPicture);
    demoClass::ShowFullScreenAd();
    demoClass::Hide_Banner();
    GoogleAnalytics::sendScreen("Dandrelle : Phase_1");
    // The list must match in order and number, one entry for each of the seven calls above. In the
    // signatures the argument types stand in brackets and the result follows, with V for none.
    EXPECT_THAT(host_.asked, ElementsAre("org/ventrix/cpp/AppActivity.mainScreenTrue()Lorg/ventrix/cpp/AppActivity;",
                                         "org/ventrix/cpp/AppActivity.call_multilang(Ljava/lang/String;)V",
                                         "com/brevtosk/ventrix/jni/AndroidJNI.SaveImageAndroidJNI(Ljava/lang/String;)V",
                                         "com/brevtosk/ventrix/jni/AndroidJNI.SaveImageToGallery(Ljava/lang/String;)V",
                                         "org/ventrix/lib/VentrixActivity.showInterstitialAd()V", "getAd.adhide",
                                         "org/ventrix/lib/VentrixGoogleAnalytics.sendScreen(Ljava/lang/String;)V"));
    // Six of the seven misses pass without a word about the failure, and just the analytics call
    // names the method it could not find.
    EXPECT_THAT(log.debugLines,
                ElementsAre(EndsWith("called"), EndsWith("Failed to find static method of sendScreen")));
}

TEST_F(HostTest, ASoundActionIsHeardOnTheDeviceUntilItEndsOrItsNodeGoes) {
    // Advances the game by whole steps and then returns the number of playing channels, since -1
    // asks the mixer about all of them.
    const auto soundsAfter = [](int steps) {
        for (int step = 0; step < steps; ++step) {
            director().step();
        }
        return Mix_Playing(-1);
    };
    const auto scene = make<Scene>();
    director().runWithScene(scene);
    const auto node = scene->addChild(make<Node>());
    // Both sounds loop, so it is the given length that ends them and not the end of the recording.
    // At 60 steps a second the first, half a second long, still plays after 28 steps and is over
    // after 34.
    node->runAction(sequence(FxSoundAction::create("Tap2.mp3", 0.5F, /*loop=*/1), delay(1),
                             FxSoundAction::create("Tap2.mp3", 5, /*loop=*/1)));
    EXPECT_EQ(soundsAfter(28), 1);
    EXPECT_EQ(soundsAfter(6), 0);
    EXPECT_EQ(soundsAfter(60), 1);
    // The second sound has most of its five seconds left, so the silence one step later comes from
    // the removal of its node.
    node->removeFromParent();
    EXPECT_EQ(soundsAfter(1), 0);
}

}  // namespace
}  // namespace dandrelle
