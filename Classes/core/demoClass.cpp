/*
 * Passes the game's requests to Java through the bridge, naming each method by class, name and
 * type descriptor. Most go out as static calls; the banner calls instead fetch the activity first
 * and call a method on it. The scene squeeze and the two queries at the end work on the scene and
 * the store without the bridge.
 */
#include "core/demoClass.h"

#include "core/Globals.h"
#include "core/Keys.h"
#include "engine/platform/JavaBridge.h"
#include "engine_additions/BannerSqueeze.h"
#include "engine_additions/ExtendedApplication.h"

namespace dandrelle {

namespace {

constexpr const char* kActivity = "org/ventrix/cpp/AppActivity";
constexpr const char* kPictureService = "com/brevtosk/ventrix/jni/AndroidJNI";

JavaMethod activityGetter(const char* name) {
    // The descriptor means no arguments and an activity as the result. `callActivity` ignores that
    // result, while the banner calls use it as the object to call.
    return {kActivity, name, "()Lorg/ventrix/cpp/AppActivity;"};
}

void callActivity(const char* name) {
    javaBridge().callStatic(activityGetter(name), {});
}

void callWithText(const char* classPath, const char* name, const std::string& text) {
    javaBridge().callStatic({classPath, name, "(Ljava/lang/String;)V"}, {text});
}

}  // namespace

void demoClass::getInstance() {
    callActivity("getInstance");
}

void demoClass::ZUQPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::ZUQPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::ZUQPromotion_ShowHomeScreenPopup(bool shown) {
    callActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int language) {
    // The descriptor in `callWithText` takes a string, so the number travels as text.
    callWithText(kActivity, "call_multilang", std::to_string(language));
}

void demoClass::Open_Share_Sheet() {
    callWithText(kPictureService, "SaveImageAndroidJNI", kSavedPicture);
}

void demoClass::Photo_Save(const std::string& file) {
    callWithText(kPictureService, "SaveImageToGallery", file);
}

void demoClass::ShowFullScreenAd() {
    ExtendedApplication::ShowFullScreenAd();
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    if (!scene) return;

    const bool atBottom = store().getBool(keys::kBannerAtBottom);
    const float share = ScalePixels / 100;
    // With `ScalePixels` at 90 the factor is 0.9 for a banner at the bottom and about 0.89
    // otherwise.
    const float factor = atBottom ? share : static_cast<float>(share - 0.01);
    // The anchor is the edge that stays put, so the strip opens at the opposite edge, where the
    // banner is.
    scene->setAnchor(atBottom ? BannerSqueeze::kTopEdge : BannerSqueeze::kBottomEdge);
    logDebug("Scale : " + std::to_string(factor));
    // A scene that already has this scale is left alone; otherwise each call would replay the
    // squeeze from full height.
    if (scene->scaleY() == factor) return;

    scene->setScaleY(1);
    scene->runAction(scaleTo(0.5F, 1, factor));
    // Stores the final factor while the squeeze is still running; `GetAdScaleRatio` reads it back.
    store().setFloat(keys::kReplacementScale, factor);
    store().flush();
}

void demoClass::setMultiTouchOn(bool on) {
    javaBridge().callStatic({"org/ventrix/lib/VentrixGLSurfaceView", on ? "multitouchon" : "multitouchoff", "()V"}, {});
}

void demoClass::Show_Banner() {
    javaBridge().callOnResult(activityGetter("getAd"), "adshow");
}

void demoClass::Hide_Banner() {
    javaBridge().callOnResult(activityGetter("getAd"), "adhide");
}

void demoClass::ShowAdColonyAd() {
    javaBridge().callStatic({"org/ventrix/lib/QuorbelActivityWithoutMoreRate", "showAdColonyVideoAd", "()V"}, {});
}

bool demoClass::isAdcolonyAdAvailable() {
    return store().getBool(keys::kVideoAdAvailable);
}

float demoClass::GetAdScaleRatio() {
    return store().getFloat(keys::kReplacementScale);
}

}  // namespace dandrelle
