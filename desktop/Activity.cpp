/*
 * Answers the game's calls to Java on a desktop: each is logged as text, one method name ends the
 * director, and two others copy a picture. Both entry points meet in callStatic, as callOnResult
 * sends first the getter and then the instance method through it. A copy that fails in the file
 * system is logged as a warning, and the caller still gets true.
 */
#include "desktop/Activity.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/platform/Chance.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace dandrelle::desktop {
namespace {

namespace fs = std::filesystem;

std::string describe(const engine::JavaMethod& method, const std::vector<engine::JavaArgument>& arguments) {
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const engine::JavaArgument& argument : arguments) {
        texts.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
    }
    return fmt::format("{}({})", method.name, fmt::join(texts, ", "));
}

fs::path freshPictureName(const fs::path& folder) {
    const std::string stem = fmt::format("Dandrelle {:%Y-%m-%d %H.%M.%S}",
                                         fmt::localtime(std::chrono::system_clock::to_time_t(engine::now())));
    fs::path name = folder / (stem + ".png");
    // A second picture within the same second gets the suffix (2), the next one (3), until a name
    // is free.
    for (int number = 2; fs::exists(name); ++number) {
        name = folder / fmt::format("{} ({}).png", stem, number);
    }
    return name;
}

}  // namespace

Activity::Activity(fs::path picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

bool Activity::callStatic(const engine::JavaMethod& method, const std::vector<engine::JavaArgument>& arguments) {
    engine::logDebug(describe(method, arguments), "activity");
    if (method.name == "getInstance") {
        engine::director().end();
    } else if (method.name == "SaveImageAndroidJNI" || method.name == "SaveImageToGallery") {
        // The file name must be the first argument and a string; at and get throw otherwise.
        keepPicture(std::get<std::string>(arguments.at(0)));
    }
    return true;
}

bool Activity::callOnResult(const engine::JavaMethod& getter, const std::string& instanceMethod) {
    // A getter named getInstance therefore ends the director, whatever the instance method is.
    return callStatic(getter, {}) && callStatic({getter.classPath, instanceMethod, "()V"}, {});
}

void Activity::keepPicture(const std::string& name) const {
    try {
        fs::create_directories(picturesFolder_);
        const fs::path kept = freshPictureName(picturesFolder_);
        fs::copy_file(engine::files().writableDirectory() / name, kept);
        engine::logDebug("kept " + kept.string(), "activity");
    } catch (const fs::filesystem_error& error) {
        engine::logWarning(
            fmt::format("the picture could not be put into {}: {}", picturesFolder_.string(), error.code().message()));
    }
}

}  // namespace dandrelle::desktop
