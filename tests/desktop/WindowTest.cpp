#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <future>

#include "TestPaths.h"
#include "engine/Kit.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Surface.h"
#include "engine/input/EditBox.h"
#include "engine/platform/Engine.h"
#include "engine/platform/WindowLoop.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/desktop/VirtualDisplay.h"

namespace dandrelle {
namespace {

using namespace engine;
using namespace std::chrono_literals;

struct Diary {
    void note(std::string entry) {
        entries.push_back(std::move(entry));
        ++count;
    }

    std::vector<std::string> entries;
    std::atomic<int> count = 0;
    std::atomic<int> steps = 0;
    /// The player has stopped short, and will not press Escape.
    std::atomic<bool> playerFailed = false;
};

/// White all over, so that a look at the screen tells the picture from the bars.
class WhiteLayer final : public Layer {
    void draw(Renderer& renderer, const Transform& toWorld) override { renderer.fillBox(contentBox(), toWorld, {}); }
};

/// Writes down all that reaches it, and ends on the back key.
class Probe final : public Application, public EditBoxDelegate {
public:
    explicit Probe(Diary& diary) : diary_(diary) {}

    bool applicationDidFinishLaunching() override {
        director().setView({.name = "probe", .designSize = {600, 1000}});
        const auto scene = make<Scene>();
        scene->addChild(make<WhiteLayer>());
        dispatcher().listen(*scene, {noting("press"), noting("move"), noting("release")});
        dispatcher().listen(*scene, KeyListener{[](KeyCode) { director().end(); }});
        scene->runAction(forever(call([this] {
            ++diary_.steps;
            if (diary_.playerFailed) director().end();
        })));
        const auto box = scene->addChild(make<EditBox>(Size{300, 100}, "EditName.png"));
        box->setDelegate(this);
        box->openKeyboard();
        director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { diary_.note("background"); }
    void applicationWillEnterForeground() override { diary_.note("foreground"); }
    void editBoxEditingDidEnd(EditBox& box) override { diary_.note(box.text()); }

private:
    std::function<bool(const Touch&)> noting(const char* what) {
        return [this, what](const Touch& touch) {
            diary_.note(fmt::format("{} {:.0f} {:.0f}", what, touch.location.x, touch.location.y));
            return true;
        };
    }

    Diary& diary_;
};

void actAsThePlayer(const Diary& diary) {
    const auto send = [&](const std::string& commands, int entriesAfter) {
        EXPECT_TRUE(VirtualDisplay::xdotool(commands)) << commands;
        EXPECT_TRUE(eventually([&] { return diary.count >= entriesAfter; })) << commands;
    };
    eventually([&] { return diary.steps > 5; });
    // Events that name no window go through the server like a real device's.
    const auto device = [](const std::string& commands) { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); };

    send("windowfocus --sync mousemove --window %1 30 100", 0);
    device("click 3 mousedown 1 mousemove_relative 30 100 mouseup 1");
    device("key M i a x BackSpace Return");
    send("getwindowname", 4);
    send("windowsize --sync 150 100 mousemove --window %1 75 10", 4);
    device("click 1");
    send("getwindowname", 6);

    send("windowunmap", 7);
    const int steps = diary.steps;
    std::this_thread::sleep_for(200ms);
    const std::clock_t processorTime = std::clock();
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(std::clock() - processorTime, CLOCKS_PER_SEC / 20) << "it must sleep while it is out of sight";
    EXPECT_LE(diary.steps, steps + 5);
    send("windowmap --sync windowfocus --sync", 8);
    device("key Escape");
}

/// A probe in a real window of its own, played from another thread until the player presses Escape.
class WindowTest : public testing::Test {
protected:
    WindowTest() { engine_.launch(std::make_unique<Probe>(diary_)); }

    /// Returns all that reached the probe. A player that throws ends the loop, and the test, with its exception.
    const std::vector<std::string>& play(const std::function<void()>& player) {
        auto playing = std::async(std::launch::async, [&] {
            try {
                player();
            } catch (...) {
                diary_.playerFailed = true;
                // The probe only steps while its window can be seen.
                VirtualDisplay::xdotool("windowmap");
                throw;
            }
        });
        runWindowLoop(engine_);
        playing.get();
        return diary_.entries;
    }

    const VirtualDisplay display_;
    const TemporaryFolder folder_;
    Diary diary_;
    Engine engine_{{.assetDirectory = kAssetDirectory, .dataDirectory = folder_.path(), .windowTitle = "Dandrelle"}};
};

TEST_F(WindowTest, RealMouseAndKeyEventsArriveInTheDesignSpace) {
    ASSERT_EQ(surface().size(), (Size{300, 500}));
    EXPECT_THAT(play([this] { actAsThePlayer(diary_); }),
                testing::ElementsAre("press 60 800", "move 120 600", "release 120 600", "Mia", "press 300 900",
                                     "release 300 900", "background", "foreground"));
}

/// A line of the screen from its top left corner, across or down, as runs of the picture (P), the colour of that
/// corner (B), or anything else (?), each with its length.
std::string runsAlong(const Bitmap& screen, int at, int length, bool down) {
    const auto kindAt = [&, corner = screen.at(0, 0)](int step) {
        const Color seen = down ? screen.at(at, step) : screen.at(step, at);
        return seen == kWhite ? 'P' : seen == corner ? 'B' : '?';
    };
    std::string runs;
    for (int start = 0, end = 0; start < length; start = end) {
        while (end < length && kindAt(end) == kindAt(start)) {
            ++end;
        }
        runs += fmt::format("{}{}{}", runs.empty() ? "" : " ", kindAt(start), end - start);
    }
    return runs;
}

/// Waits until the lines through the window's middle, across and down, show those runs, and says what they showed.
std::string awaitRuns(const VirtualDisplay& display, int width, int height, const std::string& runs) {
    std::string seen;
    eventually([&] {
        const Bitmap screen = display.screenshot();
        seen = runsAlong(screen, height / 2, width, false) + " / " + runsAlong(screen, width / 2, height, true);
        return seen == runs;
    });
    return seen;
}

/// A window of another shape than the picture's, what it shows, and the touches that reach the game when the player
/// taps a bar, drags from a bar onto the picture, and drags from the picture onto a bar.
struct OtherShape {
    int width;
    int height;
    std::string runs;
    /// In window points.
    std::array<int, 2> bar;
    std::array<int, 4> dragOff;
    std::vector<std::string> touches;
};

void resizeAndTouch(const VirtualDisplay& display, const Diary& diary, const std::vector<OtherShape>& shapes) {
    eventually([&] { return diary.steps > 5; });
    EXPECT_TRUE(VirtualDisplay::xdotool("windowmove --sync %1 0 0 windowfocus --sync"));
    EXPECT_EQ(awaitRuns(display, 300, 500, "P300 / P500"), "P300 / P500") << "a window of its shape is all picture";
    const auto device = [](const std::string& commands) { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); };

    int entries = 0;
    for (const OtherShape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{} by {}", shape.width, shape.height));
        EXPECT_TRUE(VirtualDisplay::xdotool(fmt::format("windowsize --sync %1 {} {}", shape.width, shape.height)));
        EXPECT_EQ(awaitRuns(display, shape.width, shape.height, shape.runs), shape.runs);
        EXPECT_NE(display.screenshot().at(0, 0), kBlack) << "the bars have a colour of their own";

        const auto [barX, barY] = shape.bar;
        const auto [fromX, fromY, toX, toY] = shape.dragOff;
        device(fmt::format("mousemove {} {} click 1", barX, barY));
        device(fmt::format("mousemove {} {} mousedown 1 mousemove {} {} mouseup 1", barX, barY, fromX, fromY));
        device(fmt::format("mousemove {} {} mousedown 1 mousemove {} {} mouseup 1", fromX, fromY, toX, toY));
        entries += static_cast<int>(shape.touches.size());
        EXPECT_TRUE(eventually([&] { return diary.count >= entries; }));
    }
    device("key Escape");
}

TEST_F(WindowTest, ThePictureKeepsItsShapeInTheMiddleOfAnyWindowAndABarTakesNoTouch) {
    // Into the design space of 600 by 1000. A touch that leaves the picture keeps to its edge.
    // clang-format off
    const std::vector<OtherShape> shapes{
        {600, 300, "B210 P180 B210 / P300", {100, 150}, {300, 150, 500, 60},
         {"press 300 500", "move 600 800", "release 600 800"}},
        {300, 560, "P300 / B30 P500 B30", {150, 10}, {30, 130, 30, 550},
         {"press 60 800", "move 60 0", "release 60 0"}},
    };
    // clang-format on
    std::vector<std::string> touches;
    for (const OtherShape& shape : shapes) {
        touches.insert(touches.end(), shape.touches.begin(), shape.touches.end());
    }
    EXPECT_EQ(play([&] { resizeAndTouch(display_, diary_, shapes); }), touches);

    const std::filesystem::path shot = folder_.path() / "shot.png";
    ASSERT_TRUE(engine_.saveScreenshot(shot));
    const Bitmap screenshot = readPng(shot).value();
    EXPECT_EQ(runsAlong(screenshot, 640, 768, false) + " / " + runsAlong(screenshot, 384, 1280, true), "P768 / P1280")
        << "a screenshot is the picture alone, whatever the window's shape";
}

}  // namespace
}  // namespace dandrelle
