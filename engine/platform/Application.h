#pragma once

#include <string>

namespace engine {

/// Bits per pixel that the drawing surface is asked for.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// What a game gives the engine: its answers to the platform's callbacks.
class Application {
public:
    virtual ~Application() = default;

    /// Called first, before there is a drawing surface.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// The application that the engine is running.
Application& application();
void setContextAttributes(const ContextAttributes& attributes);
/// Two letters, such as "en".
std::string deviceLanguage();
/// A value that the host was configured with; empty when it has none.
std::string setting(const std::string& name);
void showMessageBox(const std::string& title, const std::string& message);

}  // namespace engine
