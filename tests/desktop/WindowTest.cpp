#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <future>

#include "TestPaths.h"
#include "engine/Kit.h"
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
};

/// Writes down all that reaches it, and ends on the back key.
class Probe final : public Application, public EditBoxDelegate {
public:
    explicit Probe(Diary& diary) : diary_(diary) {}

    bool applicationDidFinishLaunching() override {
        director().setView({.name = "probe", .designSize = {600, 1000}});
        const auto scene = make<Scene>();
        dispatcher().listen(*scene, {noting("press"), noting("move"), noting("release")});
        dispatcher().listen(*scene, KeyListener{[](KeyCode) { director().end(); }});
        scene->runAction(forever(call([this] { ++diary_.steps; })));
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

TEST(WindowTest, RealMouseAndKeyEventsArriveInTheDesignSpace) {
    const VirtualDisplay display;
    const TemporaryFolder folder;
    Diary diary;
    Engine engine({.assetDirectory = kAssetDirectory, .dataDirectory = folder.path(), .windowTitle = "Dandrelle"});
    engine.launch(std::make_unique<Probe>(diary));
    ASSERT_EQ(surface().size(), (Size{300, 500}));

    const auto player = std::async(std::launch::async, actAsThePlayer, std::cref(diary));
    runWindowLoop(engine);
    player.wait();
    EXPECT_THAT(diary.entries, testing::ElementsAre("press 60 800", "move 120 600", "release 120 600", "Mia",
                                                    "press 300 900", "release 300 900", "background", "foreground"));
}

}  // namespace
}  // namespace dandrelle
