// What libdandrelle.so exports: the start-up hook, the game's natives, and the entries of
// java/org/ventrix/lib/VentrixEngine.java, through which a Java host runs the engine.
#include <jni.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "GameApplication.h"
#include "core/Globals.h"
#include "core/Natives.h"
#include "engine/input/Dispatcher.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "jni/JniBridge.h"

namespace dandrelle::jni {
namespace {

using Task = std::function<void()>;
using Kind = engine::InputEvent::Kind;

/// The library's state. Java may call natives and hand in input on any thread, even from inside a call that the game
/// made, so those wait here for the start of the next step.
class Host {
public:
    explicit Host(JavaVM& machine) : bridge_(machine) {}

    void start(engine::EngineOptions options) {
        if (engine_) throw std::logic_error("the engine has already been started");
        options.javaBridge = &bridge_;
        options.sound = engine::Audio::Output::Speakers;
        takeTasks();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        resetGlobals();
        engine_->launch(application_ ? std::move(application_) : std::make_unique<GameApplication>());
    }

    void stop() { engine_.reset(); }

    engine::Engine& started() {
        if (!engine_) throw std::logic_error("the engine has not been started");
        return *engine_;
    }

    void step() {
        engine::Engine& game = started();
        for (const Task& task : takeTasks()) {
            task();
        }
        game.step();
    }

    void beforeNextStep(Task task) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }

private:
    std::vector<Task> takeTasks() {
        const std::lock_guard lock(mutex_);
        return std::exchange(tasks_, {});
    }

    JniBridge bridge_;
    std::unique_ptr<GameApplication> application_ = std::make_unique<GameApplication>();
    std::unique_ptr<engine::Engine> engine_;
    std::mutex mutex_;
    std::vector<Task> tasks_;
};

/// Never destroyed: when a process exits, the virtual machine may be gone before the library's statics.
Host* host = nullptr;

void post(engine::InputEvent event) {
    host->beforeNextStep([event = std::move(event)] { engine::dispatcher().post(event); });
}

/// A C++ exception must not unwind through Java's frames.
template <class Body>
auto guarded(JNIEnv* java, Body body) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& error) {
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
        return decltype(body())();
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::setLogSink(engine::consoleLog(std::getenv("DANDRELLE_VERBOSE") != nullptr));
    engine::logDebug("the library has been loaded", "main");
    host = std::make_unique<Host>(*machine).release();
    return JNI_VERSION_1_6;
}

// The game's natives

JNIEXPORT void Java_com_brevtosk_ventrix_jni_AndroidJNI_ScaleMyView(JNIEnv* java, jobject, jstring percent) {
    host->beforeNextStep([text = toUtf8(*java, percent)] { natives::ScaleMyView(text); });
}

JNIEXPORT void Java_com_brevtosk_ventrix_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
    host->beforeNextStep(natives::isAdColonyAdAvailable);
}

JNIEXPORT void Java_com_brevtosk_ventrix_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
    host->beforeNextStep(natives::AdColonyVideoShown);
}

JNIEXPORT void Java_com_brevtosk_ventrix_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {
    host->beforeNextStep(natives::saveShareCallback);
}

// Running the engine

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_start(JNIEnv* java, jclass, jstring assets, jstring data,
                                                        jstring language, jstring trackingId) {
    guarded(java, [&] {
        host->start({.assetDirectory = toUtf8(*java, assets),
                     .dataDirectory = toUtf8(*java, data),
                     .language = toUtf8(*java, language),
                     .settings = {{"tracking-id", toUtf8(*java, trackingId)}}});
    });
}

JNIEXPORT jboolean Java_org_ventrix_lib_VentrixEngine_step(JNIEnv* java, jclass) {
    return guarded(java, [] {
        host->step();
        return !engine::director().hasEnded();
    });
}

JNIEXPORT jboolean Java_org_ventrix_lib_VentrixEngine_saveScreenshot(JNIEnv* java, jclass, jstring file) {
    return guarded(java, [&] { return host->started().saveScreenshot(toUtf8(*java, file)); });
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_enterBackground(JNIEnv* java, jclass) {
    guarded(java, [] { host->started().enterBackground(); });
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_enterForeground(JNIEnv* java, jclass) {
    guarded(java, [] { host->started().enterForeground(); });
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_stop(JNIEnv* java, jclass) {
    guarded(java, [] { host->stop(); });
}

// Input

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_press(JNIEnv*, jclass, jfloat x, jfloat y) {
    post({Kind::Press, {x, y}});
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_move(JNIEnv*, jclass, jfloat x, jfloat y) {
    post({Kind::Move, {x, y}});
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_release(JNIEnv*, jclass, jfloat x, jfloat y) {
    post({Kind::Release, {x, y}});
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_back(JNIEnv*, jclass) {
    post({Kind::Back});
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_type(JNIEnv* java, jclass, jstring text) {
    post({.kind = Kind::Text, .text = toUtf8(*java, text)});
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_backspace(JNIEnv*, jclass) {
    post({Kind::Backspace});
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_enter(JNIEnv*, jclass) {
    post({Kind::Enter});
}

}  // extern "C"

}  // namespace dandrelle::jni
