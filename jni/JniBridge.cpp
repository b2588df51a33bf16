/*
 * Calls Java by looking up the class and method by name each time, packing the arguments into JNI
 * values and clearing any exception before the next JNI call. The public calls fetch the current
 * thread's environment and open a local frame before they create references. Text crosses as byte
 * arrays that Java's own String class encodes and decodes.
 */
#include "jni/JniBridge.h"

#include <optional>

#include "engine/platform/Log.h"

namespace dandrelle::jni {
namespace {

/// Releases the local references that were made while it existed.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& java) : java_(java) { java_.PushLocalFrame(kReferences); }
    // Null carries no reference out of the frame, so an object obtained inside it must be used
    // before the frame ends.
    ~LocalFrame() { java_.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kReferences = 32;

    JNIEnv& java_;
};

/// Returns whether there was one.
bool clearException(JNIEnv& java) {
    // Most JNI functions may not be called while an exception is pending, so callers clear it
    // before going on.
    const bool pending = java.ExceptionCheck();
    java.ExceptionClear();
    return pending;
}

void warnIfItThrew(JNIEnv& java, const std::string& method) {
    if (clearException(java)) engine::logWarning("the Java method " + method + " threw an exception");
}

jvalue toJava(JNIEnv& java, const engine::JavaArgument& argument) {
    // The union member filled here must match the parameter type in the method's signature, as JNI
    // does not convert between them.
    if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJavaString(java, std::get<std::string>(argument))};
}

/// Nothing when the method is not there; else the object that it returned, if any.
std::optional<jobject> call(JNIEnv& java, const engine::JavaMethod& method,
                            const std::vector<engine::JavaArgument>& arguments) {
    jclass type = java.FindClass(method.classPath.c_str());
    // A failed lookup leaves an exception pending as well as returning null, and it has to go
    // before the next lookup.
    if (clearException(java)) return std::nullopt;
    jmethodID id = java.GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
    if (clearException(java)) return std::nullopt;

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const engine::JavaArgument& argument : arguments) {
        values.push_back(toJava(java, argument));
    }
    jobject result = nullptr;
    // Signatures must return void or an object: "()V" takes the first branch,
    // "()Ljava/lang/String;" the second.
    if (method.signature.ends_with(")V")) {
        java.CallStaticVoidMethodA(type, id, values.data());
    } else {
        result = java.CallStaticObjectMethodA(type, id, values.data());
    }
    // A method that threw still counts as found, so callStatic() reports true after the warning.
    warnIfItThrew(java, method.name);
    return result;
}

}  // namespace

JNIEnv& JniBridge::environment() const {
    void* java = nullptr;
    // An environment belongs to one thread, so it is fetched for each call and not kept in a
    // member.
    machine_.GetEnv(&java, JNI_VERSION_1_6);
    return *static_cast<JNIEnv*>(java);
}

bool JniBridge::callStatic(const engine::JavaMethod& method, const std::vector<engine::JavaArgument>& arguments) {
    JNIEnv& java = environment();
    const LocalFrame frame(java);
    return call(java, method, arguments).has_value();
}

bool JniBridge::callOnResult(const engine::JavaMethod& getter, const std::string& instanceMethod) {
    JNIEnv& java = environment();
    const LocalFrame frame(java);
    // A missing getter and one that returned null both end up as null here, and give false.
    jobject object = call(java, getter, {}).value_or(nullptr);
    if (!object) return false;
    jmethodID id = java.GetMethodID(java.GetObjectClass(object), instanceMethod.c_str(), "()V");
    if (clearException(java)) return false;
    java.CallVoidMethod(object, id);
    warnIfItThrew(java, instanceMethod);
    return true;
}

std::string toUtf8(JNIEnv& java, jstring text) {
    if (!text) return {};
    const LocalFrame frame(java);
    jmethodID getBytes = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, getBytes, java.NewStringUTF("UTF-8")));
    if (clearException(java)) return {};
    const jsize length = java.GetArrayLength(bytes);
    // Sized in bytes, not characters: one "é" takes two.
    std::string result(length, '\0');
    java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// Opens no frame of its own, because popping it would free the string being returned. The helper
// references go with the caller's frame, or when the native method returns to Java.
jstring toJavaString(JNIEnv& java, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = java.NewByteArray(length);
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = java.FindClass("java/lang/String");
    jobject made = java.NewObject(type, java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                  java.NewStringUTF("UTF-8"));
    return clearException(java) ? nullptr : static_cast<jstring>(made);
}

}  // namespace dandrelle::jni
