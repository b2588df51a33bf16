/*
 * Loads the built art through a real engine and advances it by hand. The skeletons are checked
 * against a JSON list of the names they must contain, the particle effects are found by scanning
 * the asset folder, and after each test no requested file may have been missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "engine/Kit.h"
#include "engine/platform/Engine.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The built skeletons and particle effects, as the engine reads them.
class BuiltAssets : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(files().missing(), testing::IsEmpty()); }

private:
    // Declared before the engine, which is given its path, and so removed only after the engine is
    // gone.
    TemporaryFolder data_;
    Engine engine_{{.assetDirectory = kAssetDirectory, .dataDirectory = data_.path(), .seed = 1}};
};

void expectToMeet(Skeleton& skeleton, const nlohmann::json& needs) {
    for (const std::string bone : needs.at("bones")) {
        EXPECT_NE(skeleton.findBone(bone), nullptr) << "bone " << bone;
    }
    for (const std::string slot : needs.at("slots")) {
        EXPECT_NE(skeleton.findSlot(slot), nullptr) << "slot " << slot;
    }
    for (const std::string animation : needs.at("animations")) {
        skeleton.setAnimation(1, animation, false);
        // Moves 0.2 seconds into the animation, so that the bounds are taken from a pose it has
        // set.
        skeleton.update(0.2f);
        EXPECT_EQ(skeleton.currentAnimation(1), animation);
        EXPECT_FALSE(skeleton.boundingBox().empty()) << "nothing shows in " << animation;
    }
}

TEST_F(BuiltAssets, EverySkeletonHasTheBonesSlotsAndAnimationsThatTheGameAsksFor) {
    const auto skeletons =
        nlohmann::json::parse(std::ifstream(fs::path(kSourceDirectory) / "tests/art/cast_needs.json"));
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(skeletons.empty());
    for (const auto& [file, needs] : skeletons.items()) {
        SCOPED_TRACE(file);
        expectToMeet(*make<Skeleton>(file, needs.at("atlas").get<std::string>()), needs);
    }
}

TEST_F(BuiltAssets, EveryParticleEffectEmitsWithinASecond) {
    int effects = 0;
    for (const fs::path& file : fs::directory_iterator(kAssetDirectory)) {
        // MultiLanguage.plist shares the extension but is not loaded as an effect.
        if (file.extension() != ".plist" || file.stem() == "MultiLanguage") continue;
        ++effects;
        const auto system = make<ParticleSystem>(file.filename().string());
        // At most 60 updates of 1/60 second, ending early at the first particle.
        for (int step = 0; step < 60 && system->particleCount() == 0; ++step) {
            system->update(1.f / 60);
        }
        EXPECT_GT(system->particleCount(), 0) << file;
    }
    // Fails when the scan found no effect at all.
    EXPECT_GT(effects, 0);
}

}  // namespace
}  // namespace engine
