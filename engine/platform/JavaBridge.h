#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

using JavaArgument = std::variant<bool, int, std::string>;

struct JavaMethod {
    std::string classPath;
    std::string name;
    std::string signature;
};

/// The way to the activity that hosts the game.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Calls a static method and drops its result. False when the class or the method is not there.
    virtual bool callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) = 0;
    /// Calls a static method, then the named "()V" method of the object that it returns.
    virtual bool callOnResult(const JavaMethod& getter, const std::string& instanceMethod) = 0;
};

JavaBridge& javaBridge();

}  // namespace engine
