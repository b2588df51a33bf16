#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/Store.h"

namespace engine {

using JavaArgument = std::variant<bool, int, std::string>;

struct JavaMethod {
    std::string classPath;
    std::string name;
    std::string signature;
};

/// The way to the activity that hosts the game, and the activity's way into the store that the two share.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Calls a static method and drops its result. False when the class or the method is not there.
    virtual bool callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) = 0;
    /// Calls a static method, then the named "()V" method of the object that it returns.
    virtual bool callOnResult(const JavaMethod& getter, const std::string& instanceMethod) = 0;

    // The activity's side of the store, on the game's thread. The keys, the defaults and the saving are the game's:
    // a write joins the step's save, and a missing key or one of another type reads as false, 0 or empty. The
    // activity keeps the banner's state there.

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    void set(std::string_view key, Store::Value value);
    /// Saves at the end of the step.
    void flush();
};

JavaBridge& javaBridge();

}  // namespace engine
