/*
 * Dries the baby's face by fading the water drops that the towel passes over. The drops are made
 * once and hang on an invisible face picture that follows her skeleton, so attach can move them to
 * a new one with their fading intact. They stay hidden until setWet(true), and each wipe also
 * feeds the rub bar, which decides when the job is done.
 */
#include "bathroom/Towel.h"

#include <algorithm>
#include <array>

#include "core/FxSkeletonSprite.h"

namespace dandrelle {

namespace {

constexpr CareTool::Plan kTowel{keys::kBathTowel, "Bath_View_4_Move_%d.png", "WIPE IT NICELY .mp3", "towel RUB.mp3",
                                0.68F};
constexpr Vec2 kGrip{0, 80};

/// On the picture that follows her face.
constexpr std::array<Vec2, 19> Drop_Points{{
    {30.580082F, 260.41324F},  {23.59155F, 216.4854F},   {280.17014F, 244.43947F}, {295.14554F, 186.53459F},
    {119.434166F, 243.44112F}, {185.32593F, 249.43127F}, {59.532513F, 78.71169F},  {96.471855F, 66.73134F},
    {254.21275F, 86.698555F},  {291.1521F, 106.66577F},  {241.23409F, 46.76415F},  {56.537426F, 311.32962F},
    {271.1849F, 301.346F},     {82.49482F, -59.742832F}, {82.49482F, -59.742832F}, {155.37512F, -53.75271F},
    {231.25047F, -50.7363F},   {231.25047F, -83.7363F},  {155.37512F, -93.75271F},
}};

constexpr int kFadePerWipe = 10;
// A drop that starts at opacity 255 disappears after 25 wipes, at 5. The bar gains about 0.29 a
// wipe and so needs about 338 of them, while 19 drops offer 475, so she can be dry with some drops
// still showing.
constexpr double kGainPerWipe = 74.0 / 255;
constexpr float kDryFrom = 98;

}  // namespace

Towel::Towel(const Bath& bath) : CareTool(bath, kTowel) {
    for (const Vec2 point : Drop_Points) {
        Water_Drops.emplace_back(make<Sprite>("WaterDrop.png"))->setPosition(point);
    }
    setWet(false);
    attach();
}

void Towel::attach() {
    const auto Face_Attachment = FxSkeletonSprite::create("Face.png", bath().baby);
    if (!Face_Attachment) return;
    Face_Attachment->AttachBone("Face");
    Face_Attachment->setAnchor({0.5F, 0});
    Face_Attachment->setOpacity(0);
    for (const auto& drop : Water_Drops) {
        Face_Attachment->addChild(drop);
    }
}

void Towel::setWet(bool wet) {
    for (const auto& drop : Water_Drops) {
        // Wet or dry is set by scale alone. Visibility is left to mark the drops that have been
        // wiped away.
        drop->setScale(wet ? 1 : 0);
    }
}

// The plain towel has no picture of its own for the hand.
int Towel::item() const {
    return std::max(CareTool::item(), 1);
}

bool Towel::work(Vec2 finger) {
    Tool_Sprite->setPosition(finger + kGrip);
    for (const auto& drop : Water_Drops) {
        if (!drop->isVisible() || !Tool_Sprite->isHit(drop->toWorld(drop->size().centre()))) continue;
        startRubbing();
        soundRub();
        drop->setOpacity(drop->opacity() - kFadePerWipe);
        drop->setVisible(drop->opacity() > kFadePerWipe);
        bath().bar.add(kGainPerWipe);
        // Ends the move at once, so the drops after this one are not wiped any more.
        if (bath().bar.percent() >= kDryFrom) return true;
    }
    return false;
}

void Towel::onDone() {
    bath().bar.finish();
    // Hides the drops that were left when the bar filled.
    setWet(false);
}

}  // namespace dandrelle
