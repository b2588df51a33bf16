#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace dandrelle::jni {

/// Calls Java through JNI, on a thread that the virtual machine knows. No call leaves an exception pending or a local
/// reference behind.
class JniBridge final : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM& machine) : machine_(machine) {}

    bool callStatic(const engine::JavaMethod& method, const std::vector<engine::JavaArgument>& arguments) override;
    bool callOnResult(const engine::JavaMethod& getter, const std::string& instanceMethod) override;

private:
    JNIEnv& environment() const;

    JavaVM& machine_;
};

// In standard UTF-8, which JNI's own string functions do not speak.

/// Null gives the empty text.
std::string toUtf8(JNIEnv& java, jstring text);
/// A new local reference, or null when Java could not make it.
jstring toJavaString(JNIEnv& java, const std::string& text);

}  // namespace dandrelle::jni
