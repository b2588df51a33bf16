// What libdandrelle.so exports: the start-up hook, the game's natives, and the entries of
// java/org/ventrix/lib/VentrixEngine.java, through which a Java host runs the engine.
#include <jni.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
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

/// The library's state. Java may call natives, hand in input and write to the store on any thread, even from inside a
/// call that the game made, so those wait here for the start of the next step. Input and natives from before a start
/// are stale and dropped; writes are kept, and those still waiting when the game stops are saved with it.
class Host {
public:
    explicit Host(JavaVM& machine) : bridge_(machine) {}

    void start(engine::EngineOptions options) {
        if (engine_) throw std::logic_error("the engine has already been started");
        // Every engine gets a pointer to this same bridge, which stays in place across stop() and
        // a later start().
        options.javaBridge = &bridge_;
        options.sound = engine::Audio::Output::Speakers;
        dropStaleTasks();
        // If this throws, engine_ stays null and application_ is still unused, so a start can be
        // tried again.
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        // Set only once the engine exists; until then reader() refuses every thread.
        gameThread_ = std::this_thread::get_id();
        resetGlobals();
        // The first start uses the application made together with the host. Moving it out leaves
        // the pointer null, so each later start makes a new one.
        engine_->launch(application_ ? std::move(application_) : std::make_unique<GameApplication>());
    }

    void stop() {
        if (!engine_) return;
        // Cleared first, so that reader() refuses the store from here on, also while the engine is
        // being taken down.
        gameThread_ = std::thread::id();
        // Waiting writes have to run before the engine is destroyed, in the order in which they
        // were queued. Waiting input and natives are discarded.
        for (const Pending& pending : takeTasks()) {
            if (pending.isWrite) pending.task();
        }
        engine_.reset();
    }

    engine::Engine& started() {
        if (!engine_) throw std::logic_error("the engine has not been started");
        return *engine_;
    }

    void step() {
        // Checked before the queue is taken, so a step without an engine throws and loses no
        // waiting write.
        engine::Engine& game = started();
        // The tasks run after the lock is released. One that queues another therefore does not
        // deadlock, and the new one waits for the following step.
        for (const Pending& pending : takeTasks()) {
            pending.task();
        }
        game.step();
    }

    void beforeNextStep(Task task) { queue({.task = std::move(task), .isWrite = false}); }

    void write(std::string key, engine::Store::Value value) {
        // The task owns its key and value, since it runs after the Java call that supplied them
        // has returned.
        queue({.task = [this, key = std::move(key), value = std::move(value)] { bridge_.set(key, value); },
               .isWrite = true});
    }

    void flush() {
        // Queued as a write so that it keeps its place behind earlier ones: set, then flush,
        // reaches the store in that order, even when stop() is what runs them.
        queue({.task = [this] { bridge_.flush(); }, .isWrite = true});
    }

    /// The store belongs to the game's thread: the one that started it, also inside a call that the game made there.
    const engine::JavaBridge& reader() const {
        // Read once, so both checks judge the same value even if another thread starts or stops
        // the engine in between. A default id belongs to no running thread and stands for not
        // started.
        const std::thread::id owner = gameThread_;
        if (owner == std::thread::id()) throw std::logic_error("the engine has not been started");
        if (owner != std::this_thread::get_id()) {
            throw std::logic_error("the store is read on another thread than the one that started the engine");
        }
        return bridge_;
    }

private:
    struct Pending {
        Task task;
        // Decides what outlives a start and what still runs at a stop: true for values and
        // flushes, false for input and natives.
        bool isWrite;
    };

    void queue(Pending pending) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(pending));
    }

    std::vector<Pending> takeTasks() {
        const std::lock_guard lock(mutex_);
        // Takes the whole list and leaves an empty one, so the lock is held for the exchange
        // alone.
        return std::exchange(tasks_, {});
    }

    void dropStaleTasks() {
        const std::lock_guard lock(mutex_);
        // Remaining writes keep their order and run in the first step after the start.
        std::erase_if(tasks_, [](const Pending& pending) { return !pending.isWrite; });
    }

    JniBridge bridge_;
    std::unique_ptr<GameApplication> application_ = std::make_unique<GameApplication>();
    std::unique_ptr<engine::Engine> engine_;
    // Atomic because start() and stop() write it while reader() may look at it from any thread.
    std::atomic<std::thread::id> gameThread_;
    std::mutex mutex_;
    std::vector<Pending> tasks_;
};

/// Never destroyed: when a process exits, the virtual machine may be gone before the library's statics.
Host* host = nullptr;

void post(engine::InputEvent event) {
    // The event is moved into the task, which may run long after the native method has returned.
    host->beforeNextStep([event = std::move(event)] { engine::dispatcher().post(event); });
}

/// A C++ exception must not unwind through Java's frames.
template <class Body>
auto guarded(JNIEnv* java, Body body) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& error) {
        // This only marks the exception as pending; Java sees it thrown when the native method
        // returns.
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
        // A value is still needed for the return: 0, false or null, which Java ignores because of
        // the exception. For a void body this is just void().
        return decltype(body())();
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::setLogSink(engine::consoleLog(std::getenv("DANDRELLE_VERBOSE") != nullptr));
    engine::logDebug("the library has been loaded", "main");
    // The natives use this pointer without a check, so it has to be set before the virtual machine
    // can call any of them, which is when loading ends.
    host = std::make_unique<Host>(*machine).release();
    return JNI_VERSION_1_6;
}

// The game's natives

JNIEXPORT void Java_com_brevtosk_ventrix_jni_AndroidJNI_ScaleMyView(JNIEnv* java, jobject, jstring percent) {
    // The text is copied now, because the Java reference is valid only until this call returns and
    // the task runs later.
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
    // True asks the Java side to go on, false says that the game has ended. An error also yields
    // false, but with an exception pending.
    return guarded(java, [] {
        host->step();
        return !engine::director().hasEnded();
    });
}

JNIEXPORT jboolean Java_org_ventrix_lib_VentrixEngine_saveScreenshot(JNIEnv* java, jclass, jstring file) {
    return guarded(java, [&] { return host->started().saveScreenshot(toUtf8(*java, file)); });
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_enterBackground(JNIEnv* java, jclass) {
    // Runs at once on the calling thread, unlike input, which waits for a step.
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

// The store, which the host shares with the game

JNIEXPORT jboolean Java_org_ventrix_lib_VentrixEngine_getBool(JNIEnv* java, jclass, jstring key) {
    // A call from the wrong thread or before a start makes reader() throw, which reaches Java as
    // an IllegalStateException.
    return guarded(java, [&] { return static_cast<jboolean>(host->reader().getBool(toUtf8(*java, key))); });
}

JNIEXPORT jint Java_org_ventrix_lib_VentrixEngine_getInt(JNIEnv* java, jclass, jstring key) {
    return guarded(java, [&] { return host->reader().getInt(toUtf8(*java, key)); });
}

JNIEXPORT jfloat Java_org_ventrix_lib_VentrixEngine_getFloat(JNIEnv* java, jclass, jstring key) {
    return guarded(java, [&] { return host->reader().getFloat(toUtf8(*java, key)); });
}

JNIEXPORT jstring Java_org_ventrix_lib_VentrixEngine_getString(JNIEnv* java, jclass, jstring key) {
    // The new local reference stays valid while it is handed back to Java.
    return guarded(java, [&] { return toJavaString(*java, host->reader().getString(toUtf8(*java, key))); });
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_setBool(JNIEnv* java, jclass, jstring key, jboolean value) {
    // The comparison makes a real bool. A jboolean is an unsigned byte, which the variant would
    // hold as an int, and getBool() would then read false.
    host->write(toUtf8(*java, key), value != JNI_FALSE);
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_setInt(JNIEnv* java, jclass, jstring key, jint value) {
    // Takes effect at the next step, so a getInt() straight after this still gives the earlier
    // value.
    host->write(toUtf8(*java, key), value);
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_setFloat(JNIEnv* java, jclass, jstring key, jfloat value) {
    host->write(toUtf8(*java, key), value);
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_setString(JNIEnv* java, jclass, jstring key, jstring value) {
    // A null value is stored as the empty text.
    host->write(toUtf8(*java, key), toUtf8(*java, value));
}

JNIEXPORT void Java_org_ventrix_lib_VentrixEngine_flush(JNIEnv*, jclass) {
    host->flush();
}

}  // extern "C"

}  // namespace dandrelle::jni
