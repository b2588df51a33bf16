/*
 * Runs the built program as a separate process with a temporary home, then judges it by its exit
 * code, its output and the save file it leaves. The tests that need a window first start a virtual
 * display, whose address the program inherits through the environment. Since the program starts at
 * its own pace, they repeat their signal or key until it has ended, and open the save only after
 * that. The last two tests skip the process and call the desktop host directly in this one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "TestPaths.h"
#include "desktop/Activity.h"
#include "desktop/Folders.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/LogCapture.h"

namespace dandrelle {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// A file that cannot be opened reads as empty text, so the caller's expectation fails instead of
// an exception being thrown.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class ProgramTest : public testing::Test {
protected:
    /// Runs build/dandrelle with the folder as its home, and returns its exit code.
    int run(const std::string& environment, const std::string& arguments) const {
        // The environment text stands before HOME because env takes its -u options only ahead of
        // the first assignment. XDG_DATA_HOME is dropped so that the save lands under the
        // temporary home. A program that hangs is ended after 100 seconds, and timeout then
        // returns 124, which no test accepts as success.
        const std::string command =
            fmt::format("env -u XDG_DATA_HOME {1} HOME='{0}' timeout 100 '{2}/dandrelle' {3} >'{0}/output' 2>&1",
                        home_.string(), environment, kBuildDirectory, arguments);
        const int status = std::system(command.c_str());
        // std::system returns a wait status, in which an exit code of 1 appears as 256.
        return WEXITSTATUS(status);
    }
    std::string output() const { return contentsOf(home_ / "output"); }

    // Must be declared before home_, which is initialised from it.
    engine::TemporaryFolder folder_;
    fs::path home_ = folder_.path();
};

TEST_F(ProgramTest, ExplainsItselfAndWhatIsWrong) {
    EXPECT_EQ(run("", "--help"), 0);
    EXPECT_THAT(output(), HasSubstr("--data DIR"));
    EXPECT_NE(run("", "--colour"), 0);
    EXPECT_THAT(output(), HasSubstr("--colour"));
    // With these variables gone, neither kind of display can be found.
    EXPECT_EQ(run("-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", ""), 1);
    EXPECT_THAT(output(), HasSubstr("no display"));
}

TEST_F(ProgramTest, OpensAWindowAndSavesWhenItIsToldToQuit) {
    // Has to exist before the program starts, because its constructor sets the DISPLAY that the
    // child process inherits.
    const VirtualDisplay display;
    auto exitCode = std::async(std::launch::async, [this] { return run("LC_ALL=en_GB.UTF-8", "--verbose"); });
    while (exitCode.wait_for(300ms) != std::future_status::ready) {
        // Until the window is there the search finds nothing, and xargs -r then runs no kill at
        // all. Later rounds send SIGTERM, which must still lead to a saved game and exit code 0.
        std::ignore = std::system("xdotool search --name '^Dandrelle$' getwindowpid | xargs -r kill");
    }
    EXPECT_EQ(exitCode.get(), 0) << output();
    EXPECT_THAT(output(), HasSubstr("call_multilang(13)"));
    EXPECT_THAT(output(), testing::Not(HasSubstr("warning")));
    EXPECT_EQ(engine::Store(home_ / ".local/share/dandrelle/save.sqlite").getInt("SpineResetData"), 1000);
}

TEST_F(ProgramTest, EscapeOnTheTitleScreenQuitsWithTheNewGameSaved) {
    const VirtualDisplay display;
    auto exitCode = std::async(std::launch::async, [this] { return run("", "--verbose"); });
    // The title screen takes no key during its entrance, so the player keeps pressing.
    while (exitCode.wait_for(500ms) != std::future_status::ready) {
        // Focusing fails while there is no window, so no key is sent before one can receive it.
        if (VirtualDisplay::xdotool("windowfocus")) std::ignore = std::system("xdotool key Escape");
    }
    EXPECT_EQ(exitCode.get(), 0) << output();
    EXPECT_THAT(output(), HasSubstr("getInstance"));
    EXPECT_EQ(engine::Store(home_ / ".local/share/dandrelle/save.sqlite").getInt("Level_Number"), 1);
}

TEST_F(ProgramTest, InstallsItsAssetsAndWhatItsDesktopEntryNames) {
    const std::string install = fmt::format("cmake --install '{}' --prefix '{}'", kBuildDirectory, home_.string());
    ASSERT_EQ(std::system((install + " >/dev/null").c_str()), 0);
    const std::string entry = contentsOf(home_ / "share/applications/dandrelle.desktop");
    // The line breaks on both sides demand the whole line, so a path or an argument after Exec=
    // would fail.
    EXPECT_THAT(entry, HasSubstr("\nExec=dandrelle\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=dandrelle\n"));
    for (const char* file :
         {"bin/dandrelle", "share/icons/hicolor/256x256/apps/dandrelle.png", "share/dandrelle/assets/Girl.json"}) {
        EXPECT_TRUE(fs::exists(home_ / file)) << file;
    }
}

TEST_F(ProgramTest, OnlyTheBackKeyThatTheTitleScreenHandsOverEndsTheGame) {
    const engine::Engine engine({.dataDirectory = home_});
    desktop::Activity activity(home_);
    // Another call goes first, to show that the method's name decides and not the mere arrival of
    // a call.
    activity.callStatic({.classPath = "", .name = "hideMore", .signature = ""}, {});
    EXPECT_FALSE(engine::director().hasEnded());
    activity.callStatic({.classPath = "", .name = "getInstance", .signature = ""}, {});
    EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(ProgramTest, EachPhotoIsKeptUnderAFreshNameInTheUsersOwnPicturesFolder) {
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    // An inherited value could decide the folder in place of the file written next.
    unsetenv("XDG_PICTURES_DIR");
    // The file holds $HOME literally, so the reader has to expand it. It also has to pass over the
    // music line and cope with a space in the folder's name.
    std::ofstream(home_ / "user-dirs.dirs")
        << "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n";
    const engine::Engine engine({.dataDirectory = home_, .seed = 1});
    const engine::LogCapture log;
    desktop::Activity activity(desktop::picturesFolder());

    for (const char* method : {"SaveImageToGallery", "SaveImageAndroidJNI"}) {
        // Both photos use the same source name but hold different text. If the second overwrote
        // the first, only one text would be found below.
        std::ofstream(home_ / "photo.png") << method;
        activity.callStatic({.classPath = "", .name = method, .signature = ""}, {"photo.png"});
    }
    activity.callStatic({.classPath = "", .name = "SaveImageToGallery", .signature = ""}, {"absent.png"});

    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(home_ / "Meine Bilder")) {
        kept.push_back(contentsOf(file));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAre("SaveImageToGallery", "SaveImageAndroidJNI"));
    // The two good photos warn of nothing. The absent one gives a single warning and adds no file.
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("Meine Bilder")));
}

}  // namespace
}  // namespace dandrelle
