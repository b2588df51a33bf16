/*
 * Carries the feather with the finger, tests its tip against the baby's tummy and sends it home.
 * Its shadow is hidden from pickUp until half a second after release.
 */
#include "living_room/Feather.h"

#include "living_room/LivingRoomScenery.h"

namespace dandrelle {

namespace {

constexpr Vec2 kGrip{0, 50};
constexpr int kInHandZ = 10;
constexpr float kTurnSeconds = 0.2F;

}  // namespace

void Feather::pickUp(Vec2 finger) {
    held_ = true;
    TapButtonSound();
    shadow_->setVisible(false);
    sprite_.setZOrder(kInHandZ);
    // Turned about its quill, it hangs down to the left of the finger.
    sprite_.runAction(rotateTo(kTurnSeconds, -180));
    follow(finger);
}

void Feather::follow(Vec2 finger) {
    sprite_.setPosition(finger + kGrip);
}

bool Feather::tickles(const Baby& baby, Vec2 finger) const {
    const Bone* tummy = baby.findBone(baby.stage() == Stage::Toddler ? "Body_2" : "Body");
    // For a finger at (500, 400) the tip covers x from 300 to 400 and y from 350 to 450. A missing
    // bone counts as no tickle.
    const Rect tip{finger.x - 200, finger.y - 50, 100, 100};
    return tummy && tip.contains(screen_.toLocal(baby.toWorld(tummy->worldPosition())));
}

void Feather::release() {
    held_ = false;
    playSound("Tool back.mp3");
    screen_.Touch_End_MovingSprite(sprite_, kFeatherHome);
    sprite_.runAction(rotateTo(kTurnSeconds, 0));
    shadow_->runAction(sequence(delay(0.5F), show()));
}

}  // namespace dandrelle
