/*
 * Makes and animates hearts, and keeps the numbered ones in step with Heart_Count and heart_pos. A
 * heart's tag is also its index in the table, counted from 1. Collecting a heart parks its entry
 * but leaves the count alone, so the other numbers stay valid; removeHearts takes the count back
 * to 0.
 */
#include "hud/Hearts.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr float kHeartScale = 0.6F;
constexpr float kRestoredY = 410;
constexpr int kRestoredZ = 5;
constexpr Vec2 kHeartBarMouth{84, 970 + kTallScreenOffset / 2};

Ptr<Sprite> addHeart(Node& parent, float y, int zOrder) {
    auto heart = createSprite(parent, kHeartPicture, {randomSpan(277, 220), y}, zOrder);
    heart->setScale(kHeartScale);
    Heart = heart;
    return heart;
}

}  // namespace

Ptr<Sprite> dropHeart(Node& parent, float y, int zOrder, HeartPulse pulse) {
    auto heart = addHeart(parent, y, zOrder);
    heart->runAction(moveBy(0.2F, kHeartFall));
    if (pulse == HeartPulse::Endless) heart->runAction(forever(swell(0.5F, 0.8F, 0.7F)));
    return heart;
}

ActionPtr heartBeat() {
    return swell(0.2F, 0.7F, kHeartScale);
}

void flyHeart(Node& heart, Vec2 target) {
    heart.stopAllActions();
    heart.setOpacity(kLatched);
    heart.runAction(heartBeat());
    heart.runAction(sequence(delay(0.5F), spawn(moveTo(0.5F, target), scaleTo(1, 0))));
}

void addNumberedHeart(Node& hud, float y, int zOrder, HeartPulse pulse) {
    if (Heart_Count >= kMaxHearts) return;
    const auto heart = dropHeart(hud, y, zOrder, pulse);
    heart->setTag(++Heart_Count);
    // The fall has only been started, so this is the height before it. restoreHearts therefore
    // adds the fall itself.
    heart_pos.at(Heart_Count) = heart->position();
}

void restoreHearts(Node& hud) {
    for (int n = Heart_Count; n >= 1; --n) {
        const auto heart = addHeart(hud, kRestoredY, kRestoredZ);
        heart->setTag(n);
        // A heart not yet collected gets a fresh spot at height 410 and is then laid 170 lower, at
        // 240, with no fall to watch. A collected one keeps its parked entry.
        if (heart_pos.at(n) != kParked) heart_pos.at(n) = heart->position();
        heart->setPosition(heart_pos.at(n) + kHeartFall);
    }
}

bool collectHeartAt(Node& hud, Vec2 point) {
    for (int n = Heart_Count; n >= 1; --n) {
        const auto heart = hud.childByTag(n);
        // A heart already flying off is latched and no longer opaque, so a tap there can reach
        // another one under it.
        if (!heart || heart->opacity() != kOpaque || !heart->boundingBox().contains(point)) continue;
        hud.runAction(sequence(FxSoundAction::create("Heart Tap.mp3", 0.31F), delay(0.5F),
                               FxSoundAction::create("Heart Reach.mp3", 0.31F)));
        flyHeart(*heart, kHeartBarMouth);
        heart_pos.at(n) = kParked;
        return true;
    }
    return false;
}

void removeHearts(Node& hud) {
    for (; Heart_Count > 0; --Heart_Count) {
        hud.removeChildByTag(Heart_Count);
    }
}

}  // namespace dandrelle
