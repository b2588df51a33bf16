/*
 * Writes small effect files, places them as ParticleSystems after start(), then steps the clock by
 * hand and checks how many particles live, where they are and what they paint. Sixty steps make a
 * second and a particle lives for one, so the expected numbers follow by arithmetic.
 */
#include <fmt/format.h>

#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

std::string number(std::string_view key, float value) {
    return fmt::format("<key>{}</key><real>{}</real>", key, value);
}

// Both numbers are equal in every use here, which leaves no spread and makes the results exact.
std::string pair(std::string_view key, float first, float second) {
    return fmt::format("<key>{}</key><array><real>{}</real><real>{}</real></array>", key, first, second);
}

class Particles : public AssetTest {
protected:
    /// White squares of 10 that live for a second.
    void writeEffect(const std::string& file, const std::string& entries) {
        writePicture("spark.png", 10, 10, kWhite);
        writeFile(file, "<plist><dict><key>textures</key><array><string>spark.png</string></array>" +
                            pair("life", 1, 1) + entries + "</dict></plist>");
    }
};

TEST_F(Particles, EmitTheirBurstAndRateForTheDurationThenLeave) {
    // A rate of 21 over half a second gives 10.5, so ten whole particles join the burst of 5. At
    // step 41 all 15 still live; by step 101 the last has outlived its second.
    writeEffect("puff.plist", number("burst", 5) + number("rate", 21) + number("duration", 0.5f));
    start();
    auto puff = place<ParticleSystem>({100, 100}, "puff.plist");
    for (int round = 0; round < 2; ++round) {
        step();
        EXPECT_EQ(puff->particleCount(), 5);
        step(40);
        EXPECT_EQ(puff->particleCount(), 15);
        EXPECT_FALSE(puff->isEmitting());
        step(60);
        EXPECT_EQ(puff->particleCount(), 0);
        if (round == 0) puff->restart();
    }
    // The second round is not restarted, so the effect is already over and one step takes it out.
    puff->setRemovesItself(true);
    step();
    EXPECT_EQ(puff->parent(), nullptr);
}

TEST_F(Particles, AnEndlessEffectStartsWarmAndItsParticlesOutliveAStop) {
    // Rate 20 times a life of one second settles at 20. The warm-up outlasts a life, so the first
    // step already shows that level.
    writeEffect("snow.plist", number("rate", 20) + number("duration", -1) + number("warmUp", 3));
    start();
    auto snow = place<ParticleSystem>({100, 100}, "snow.plist");
    step();
    EXPECT_NEAR(snow->particleCount(), 20, 1);
    snow->stopEmitting();
    step(30);
    EXPECT_NEAR(snow->particleCount(), 10, 1);
}

TEST_F(Particles, FlyAtTheEmittersScaleAndStayBehindUnlessTheyFollow) {
    const std::string upwards = number("burst", 1) + pair("angle", 90, 90) + pair("speed", 60, 60);
    writeEffect("stay.plist", upwards + "<key>colors</key><array><string>#ff0000</string></array>");
    writeEffect("follow.plist", upwards + "<key>follow</key><true/>");
    start();
    for (const char* file : {"stay.plist", "follow.plist"}) {
        place<ParticleSystem>({50, 50}, file)->setScale(2);
    }
    // Half a second at speed 60 gives 30, doubled by the scale: the centre rises from y 50 to 110.
    // Moving the emitters only now separates red, which stays at x 50, from white, which goes
    // along to 150.
    step(30);
    for (const auto& emitter : scene().children()) {
        emitter->setPosition({150, 50});
    }
    const Shot shot = shoot();
    EXPECT_EQ(shot.extentOf(kRed), (Rect{40, 100, 20, 20}));
    EXPECT_EQ(shot.extentOf(kWhite), (Rect{140, 100, 20, 20}));
}

TEST_F(Particles, AdditiveOnesBrightenWhatIsBehindAsTheyFade) {
    writeEffect("glow.plist", number("burst", 1) + number("fadeOut", 1) + "<key>additive</key><true/>");
    writePicture("blue.png", 20, 20, kBlue);
    start();
    place<Sprite>({100, 100}, "blue.png");
    place<ParticleSystem>({100, 100}, "glow.plist")->setTint(kRed);
    step(30);
    // Half faded, the red adds 128 and leaves the blue at 255; ordinary blending would dim it.
    EXPECT_THAT(shoot().at(100, 100), Looks(Color{128, 0, 255}));
}

TEST_F(Particles, ABadFileWarnsOnceAndEmitsNothing) {
    writeFile("cut.plist", "<plist><dict><key>textures</key><arr");
    // This one is well formed but names no textures.
    writeFile("other.plist", "<plist><dict><key>rate</key><real>9</real></dict></plist>");
    start();
    const std::vector<std::string> bad{"absent.plist", "cut.plist", "other.plist"};
    for (const std::string& file : bad) {
        auto system = place<ParticleSystem>({100, 100}, file);
        system->restart();
        step(10);
        EXPECT_EQ(system->particleCount(), 0);
    }
    expectOneWarningEach(bad);
}

}  // namespace
}  // namespace engine
