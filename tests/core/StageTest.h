#pragma once

#include <fstream>

#include "core/Skeletons.h"
#include "tests/support/PlayTest.h"

namespace dandrelle {

/// The launched game on an empty layer, to try the core's pieces on.
class StageTest : public PlayTest {
protected:
    StageTest() {
        launch();
        showScene(make<Scene>());
        stage = director().runningScene()->addChild(make<Layer>());
        takeCalls();
    }

    /// A skeleton without pictures. Its "Face" bone is turned by 30 degrees and half as thick as it is long, and
    /// "walk" carries it from (0, 10) to (60, 10) in a second.
    Ptr<Skeleton> addDoll() {
        const auto file = dataFolder() / "doll.json";
        std::ofstream(file) << R"({
            "bones": [{"name": "root"}, {"name": "Face", "parent": "root", "y": 10, "rotation": 30, "scaleY": 0.5}],
            "slots": [{"name": "Dirt_Body", "bone": "root", "picture": null},
                      {"name": "Face_Dirt_L", "bone": "root", "picture": null},
                      {"name": "dirty", "bone": "root", "picture": null}],
            "animations": {"walk": {"duration": 1, "bones": {"Face": {"x": [[0, 0, "linear"], [1, 60]]}}},
                           "Big_TAP": {"duration": 2.5}}})";
        return createSkeletonAnimation(*stage, file.string(), "stand_girl.atlas", 1, {}, 0);
    }

    static Vec2 scaleOf(const Node& node) { return {node.scaleX(), node.scaleY()}; }

    Ptr<Layer> stage;
};

}  // namespace dandrelle
