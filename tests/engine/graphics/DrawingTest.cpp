/*
 * Draws small pictures of known colours and checks the pixels that come out. SetUp writes the
 * pictures and starts the engine; place() puts a node in the scene, and shoot() gives a shot that
 * can be asked for a pixel, or for the box around its ink or around one colour. Pictures are
 * written with y counting down from the top, while the scene and the shots count up from the
 * bottom.
 */
#include "engine/graphics/MotionStreak.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "tests/engine/AssetTest.h"

namespace engine {
namespace {

class Drawing : public AssetTest {
protected:
    void SetUp() override {
        writePicture("red.png", 40, 20, kRed);
        writePicture("green.png", 40, 20, kGreen);
        writePicture("blue.png", 40, 20, kBlue);
        writePicture("white.png", 200, 200, kWhite);
        // Red is the upper left, green the upper right, blue the lower left and white the lower
        // right.
        writePicture("quarters.png", 40, 40,
                     [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite); });
        writePicture("dot.png", 4, 4, [](int x, int y) { return x == 1 && y == 1 ? kWhite : kClear; });
        writePicture("frame.png", 30, 30, [](int x, int y) { return x / 10 == 1 && y / 10 == 1 ? kGreen : kRed; });
        writePicture("room.png", 400, 400, room);
        start();
    }

    /// Big enough to be cut into patches: a clear margin, an opaque block, a veil and a lone speck.
    static Color room(int x, int y) {
        // The red grows with x, so a patch drawn out of place shows. x stays below 256 here and
        // fits the byte.
        if (x >= 64 && x < 256 && y >= 96 && y < 288) return {static_cast<std::uint8_t>(x), 0, 0};
        if (x >= 256 && x < 330 && y >= 96 && y < 200) return {0, 0, 255, 128};
        return x == 351 && y == 320 ? kBlack : kClear;
    }

    static constexpr Vec2 kMiddle{100, 100};
};

TEST_F(Drawing, GoesByZOrderThenArrivalAndGlobalOrderOverridesBoth) {
    auto parent = place<Sprite>(kMiddle, "red.png");
    auto below = parent->addChild(make<Sprite>("green.png"), -1);
    // The middle of the 40 by 20 parent, so the two cover the same point.
    below->setPosition({20, 10});
    EXPECT_EQ(shoot().at(100, 100), kRed);

    place<Sprite>(kMiddle, "blue.png");
    EXPECT_EQ(shoot().at(100, 100), kBlue);
    parent->setZOrder(1);
    EXPECT_EQ(shoot().at(100, 100), kRed);
    below->setGlobalZOrder(1);
    EXPECT_EQ(shoot().at(100, 100), kGreen);
}

TEST_F(Drawing, PlacesAndScalesAboutTheAnchor) {
    auto sprite = place<Sprite>(kMiddle, "red.png");
    EXPECT_EQ(shoot().ink(), (Rect{80, 90, 40, 20}));
    sprite->setAnchor({1, 0});
    sprite->setScale(2, 3);
    EXPECT_EQ(shoot().ink(), (Rect{20, 100, 80, 60}));
    scene().setScale(0.5f);
    // The scene shrinks about (100, 100): the right edge stays there and the width of 80 becomes
    // 40.
    EXPECT_EQ(shoot().ink(), (Rect{60, 100, 40, 30}));
}

TEST_F(Drawing, PicturesAreUprightTurnClockwiseFlipAndCrop) {
    auto sprite = place<Sprite>(kMiddle, "quarters.png");
    const auto topLeft = [&] { return shoot().at(90, 110); };
    EXPECT_EQ(topLeft(), kRed);
    sprite->setRotation(90);
    EXPECT_EQ(topLeft(), kBlue);
    sprite->setRotation(0);
    sprite->setFlippedX(true);
    EXPECT_EQ(topLeft(), kGreen);
    // The rectangle counts from the top of the picture: y from 20 to 40 on the left is the blue
    // quarter.
    sprite->setTextureRect({0, 20, 20, 20});
    EXPECT_EQ(shoot().extentOf(kBlue), (Rect{90, 90, 20, 20}));
}

TEST_F(Drawing, OpacityAndTintApplyButDoNotPassToChildren) {
    place<Sprite>(kMiddle, "blue.png");
    auto veil = place<Sprite>(kMiddle, "white.png");
    veil->setTint({255, 128, 0});
    veil->setOpacity(128);
    veil->addChild(make<Sprite>("green.png"))->setPosition({30, 30});
    const Shot shot = shoot();
    // An opacity of 128 brings the tint's 255 and 128 down to 128 and 64, and the blue below keeps
    // 255 * 127 / 255 = 127.
    EXPECT_THAT(shot.at(100, 100), Looks(Color{128, 64, 127}));
    EXPECT_EQ(shot.at(30, 30), kGreen);
}

TEST_F(Drawing, EdgesAreFilteredWithoutDarkFringes) {
    place<Sprite>(kMiddle, "dot.png")->setScale(20);
    // The picture is 80 wide and starts at x = 60, so its white pixel spans 80 to 100 and this
    // point lies on its edge, about half covered.
    EXPECT_THAT(shoot().at(100, 110), testing::Field(&Color::r, testing::AllOf(testing::Gt(64), testing::Lt(192))));
    place<Sprite>(kMiddle, "white.png")->setZOrder(-1);
    // Half-covered white over white must stay white; black mixed in from the clear neighbours
    // would darken it.
    const Shot overWhite = shoot();
    for (int x = 60; x < 140; ++x) {
        ASSERT_THAT(overWhite.at(x, 110), Looks(kWhite)) << x;
    }
}

TEST_F(Drawing, ABigPictureLooksTheSameInPatchesAsInOnePiece) {
    place<Sprite>({300, 300}, "white.png")->setScale(3);
    auto sprite = place<Sprite>({301.3f, 298.6f}, "room.png");
    sprite->setScale(1.37f, 1.21f);
    const Shot patched = shoot(600);
    EXPECT_LT(sprite->texture()->bytes(), 400U * 400 * 4);

    // A warp of one cell whose four corners stay put has the sprite drawn whole, for comparison.
    sprite->setWarp(1, std::vector<Vec2>(4));
    const Shot whole = shoot(600);
    for (int i = 0; i < 600 * 600; ++i) {
        ASSERT_THAT(patched.at(i % 600, i / 600), Looks(whole.at(i % 600, i / 600))) << i % 600 << ", " << i / 600;
    }
}

TEST_F(Drawing, NeighboursOfOnePictureShareACallAndTheUnseenAreNotDecoded) {
    for (int i = 0; i < 10; ++i) {
        place<Sprite>({20 * i, 50}, "red.png");
        // 40 wide and centred at -21, it ends at x = -1, just outside the view.
        place<Sprite>({-21, 50}, "green.png");
        place<Sprite>(kMiddle, "blue.png")->setOpacity(0);
    }
    shoot();
    EXPECT_EQ(renderer().drawCalls(), 1);
    EXPECT_EQ(textures().bytes(), 40U * 20 * 4);
}

TEST_F(Drawing, AGaugeUncoversItsPictureFromTheChosenSide) {
    const std::tuple<Gauge::Fill, Rect, Color> cases[] = {
        {Gauge::Fill::FromLeft, {80, 80, 10, 40}, kBlue},
        {Gauge::Fill::FromRight, {110, 80, 10, 40}, kWhite},
        {Gauge::Fill::FromBottom, {80, 80, 40, 10}, kBlue},
        {Gauge::Fill::FromTop, {80, 110, 40, 10}, kRed},
    };
    for (const auto& [fill, box, bottomLeft] : cases) {
        auto gauge = place<Gauge>(kMiddle, "quarters.png", fill);
        EXPECT_TRUE(shoot().ink().empty());
        gauge->setPercent(25);
        const Shot shot = shoot();
        EXPECT_EQ(shot.ink(), box);
        // White for FromRight shows that the picture is uncovered: squeezed into the box, it would
        // have blue in that corner.
        EXPECT_EQ(shot.at(static_cast<int>(box.x) + 2, static_cast<int>(box.y) + 2), bottomLeft);
        gauge->removeFromParent();
    }
}

TEST_F(Drawing, AGaugeClampsAndItsProgressEndsExactlyOnTheTarget) {
    auto gauge = place<Gauge>(kMiddle, "red.png", Gauge::Fill::FromLeft);
    // NaN compares false with everything, so a plain clamp would let it through.
    for (const auto& [given, kept] : {std::pair{130.f, 100.f}, {NAN, 0.f}, {-5.f, 0.f}}) {
        gauge->setPercent(given);
        EXPECT_EQ(gauge->percent(), kept);
    }
    gauge->runAction(progressFromTo(0.5f, 99.9f, 0.1f));
    step(15);
    EXPECT_NEAR(gauge->percent(), 50, 4);
    step(20);
    EXPECT_EQ(gauge->percent(), 0.1f);
}

TEST_F(Drawing, ANineSliceKeepsItsBorder) {
    place<NineSlice>(kMiddle, "frame.png", Size{160, 80});
    const Shot shot = shoot();
    EXPECT_EQ(shot.ink(), (Rect{20, 60, 160, 80}));
    for (const auto& [x, y] : {std::pair{28, 100}, {171, 100}, {100, 68}, {100, 131}}) {
        EXPECT_EQ(shot.at(x, y), kRed);
    }
    // 20 in from the left and 15 up: this would be red if the frame were simply stretched, with a
    // border of 53 by 27.
    EXPECT_EQ(shot.at(40, 75), kGreen);
}

TEST_F(Drawing, AnimateShowsEachPictureInTurnAndKeepsTheLast) {
    auto sprite = place<Sprite>(kMiddle, "red.png");
    sprite->runAction(animate({"green.png", "blue.png", "quarters.png"}, 0.5f));
    for (const char* expected : {"green.png", "blue.png", "quarters.png", "quarters.png"}) {
        // Looks in the middle of each half second of 30 steps; the fourth look comes after the
        // end.
        step(15);
        EXPECT_EQ(sprite->picture(), expected);
        step(15);
    }
    EXPECT_EQ(sprite->size(), (Size{40, 40}));
}

TEST_F(Drawing, AShakenSpriteTremblesWithinRangeAndEndsFlat) {
    auto sprite = place<Sprite>(kMiddle, "red.png");
    sprite->runAction(shakeGrid(0.5f, 10, 10, 3));
    step(5);
    // The picture is 20 high, and a shift of up to 3 at either edge makes 26 at most.
    EXPECT_THAT(shoot().ink().height, testing::AllOf(testing::Gt(20), testing::Le(26)));
    step(30);
    EXPECT_EQ(shoot().ink(), (Rect{80, 90, 40, 20}));
}

TEST_F(Drawing, AStreakFollowsItsPointAndFades) {
    auto streak = place<MotionStreak>({0, 0}, 0.25f, 0.f, 10.f, kWhite, "red.png");
    for (int x = 50; x <= 150; x += 20) {
        step();
        streak->setPosition({x, 100});
    }
    step();
    const Shot shot = shoot();
    EXPECT_EQ(shot.ink(), (Rect{50, 95, 100, 10}));
    EXPECT_LT(shot.at(55, 100).r, shot.at(145, 100).r);
    // 0.25 seconds are 15 steps, so one more than that clears the streak.
    step(16);
    EXPECT_TRUE(shoot().ink().empty());
}

TEST_F(Drawing, ACaptureIgnoresTheParentsAndCanBeShownAndSaved) {
    auto sprite = place<Sprite>({30, 40}, "quarters.png");
    scene().setScale(0.5f);
    RenderTexture canvas(100, 80);
    canvas.capture(*sprite);

    ASSERT_TRUE(canvas.savePng(pathOf("photo.png")));
    const Shot saved{readPng(pathOf("photo.png")).value()};
    // The sprite's own place counts, not the halved scene: (30, 40) less half of 40 is (10, 20).
    EXPECT_EQ(saved.ink(), (Rect{10, 20, 40, 40}));
    EXPECT_EQ(saved.extentOf(kRed), (Rect{10, 40, 20, 20}));
    EXPECT_FALSE(canvas.savePng(pathOf("no such folder/photo.png")));

    scene().setScale(1);
    sprite->setTexture(canvas.texture("photo"));
    sprite->setPosition({150, 140});
    // The canvas of 100 by 80 now starts at (100, 100), so its red at (10, 40) lands here.
    EXPECT_EQ(shoot().extentOf(kRed), (Rect{110, 140, 20, 20}));
}

}  // namespace
}  // namespace engine
