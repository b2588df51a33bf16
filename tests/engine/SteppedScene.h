/*
 * Steps a real engine by hand, so that tests can say at which step something happened. The
 * constructor starts the scene and runs one step that is not counted. After that step() counts,
 * and note() stamps its diary entries with the count.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestPaths.h"
#include "engine/Kit.h"
#include "engine/platform/Engine.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/support/Printers.h"

namespace engine {

/// An engine that runs an empty scene of 800 by 600, and a diary for callbacks to write in.
class SteppedScene : public testing::Test {
protected:
    SteppedScene() {
        engine_.emplace(EngineOptions{.assetDirectory = kAssetDirectory, .dataDirectory = folder_.path(), .seed = 1});
        director().setView({.name = "test", .designSize = {800, 600}});
        scene_ = make<Scene>();
        director().runWithScene(scene_);
        step();
        steps_ = 0;
    }

    void step(int count = 1) {
        for (int done = 0; done < count; ++done) {
            // Counted before the engine runs, so a note made during the first step reads "what@1".
            ++steps_;
            engine_->step();
        }
    }

    Ptr<Node> addNode(int zOrder = 0) { return scene_->addChild(make<Node>(), zOrder); }

    /// Writes "what@step".
    void note(const std::string& what) { diary_.push_back(what + "@" + std::to_string(steps_)); }
    ActionPtr noting(const std::string& what) {
        return call([this, what] { note(what); });
    }
    std::vector<std::string> takeDiary() { return std::exchange(diary_, {}); }

    int steps_ = 0;
    std::vector<std::string> diary_;
    // Declared before the engine, so the folder is destroyed after it.
    TemporaryFolder folder_;
    std::optional<Engine> engine_;
    Ptr<Scene> scene_;
};

}  // namespace engine
