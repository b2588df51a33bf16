/*
 * Throws objects on two timers, one for fruits and one for bombs, and lets each object watch for
 * the blade itself. toss() gives every object a repeating action that runs collectionChecking(); a
 * cut fruit is replaced by two halves with a check of their own, and a cut half by two quarters
 * without one. The blade's place comes from the Cutter, which is told of each cut. The sprites are
 * children of the screen, not of this node, so stopping the timers leaves them in flight.
 */
#include "mini_games/FruitThrower.h"

#include <cmath>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Random.h"
#include "core/Sounds.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr int kFruits = 12;
constexpr int kBomb = 13;
constexpr float kSecondsPerFruit = 0.8F;
constexpr float kSecondsPerBomb = 6;

constexpr float kObjectScale = 0.85F;
/// How near the blade must come to an object's centre, across and up.
constexpr float kReach = 50;
/// A fresh half is safe for this long, so that one touch does not make quarters at once.
constexpr float kGraceSeconds = 0.2F;

constexpr int kObjectZ = 50;
constexpr int kBlastZ = 100;
constexpr int kJuiceZ = 200;

float wholeBetween(int low, int high) {
    return static_cast<float>(randomBetween(low, high));
}

}  // namespace

bool FruitThrower::init() {
    // One blast serves all bombs: explode() moves and restarts it, so it must stay in place when
    // it has burnt out.
    blast_ = AddParticle(screen_, "Bomb_Particle.plist", {}, /*stopAtOnce=*/true, /*removeWhenDone=*/false, kBlastZ);
    return true;
}

// Throwing

void FruitThrower::start() {
    schedule(&FruitThrower::fruitsDroppingEffect, kSecondsPerFruit);
    schedule(&FruitThrower::fruitsDroppingEffect1, kSecondsPerBomb);
}

void FruitThrower::stop() {
    unschedule(&FruitThrower::fruitsDroppingEffect);
    unschedule(&FruitThrower::fruitsDroppingEffect1);
}

void FruitThrower::fruitsDroppingEffect() {
    toss(randomBetween(1, kFruits));
}

void FruitThrower::fruitsDroppingEffect1() {
    toss(kBomb);
}

// The path starts and ends below the screen. The height is measured from the start, so the top
// lies at about 570 to 640. randomSpan() takes a start and a width: the flight lasts 2 to 4
// seconds, and the spin is between -300 and 300 degrees.
void FruitThrower::toss(int fruit) {
    const Vec2 from{wholeBetween(200, 800), -330};
    const float seconds = randomSpan(2, 2);
    const Vec2 to{wholeBetween(200, 568), -335};
    const float height = wholeBetween(900, 968);
    const float spin = randomSpan(-300, 600);

    Sprite& object = *addObject(getFormatedString("p3_MainFruit%d.png", fruit), from);
    object.runAction(sequence(
        spawn(FxSoundAction::create("throw.mp3", 0.94F), jumpTo(seconds, to, height, 1), rotateBy(seconds, spin)),
        removeSelf()));
    // The check belongs to the object's own actions, so it ends with the object and the captured
    // reference is not used after that.
    object.runAction(forever(call([this, &object, fruit] { collectionChecking(object, fruit); })));
}

Ptr<Sprite> FruitThrower::addObject(const std::string& picture, Vec2 position) {
    auto object = createSprite(screen_, picture, position, kObjectZ);
    object->setScale(kObjectScale);
    return object;
}

// Cutting

bool FruitThrower::meetsBlade(const Node& object) const {
    const std::optional<Vec2> blade = cutter_.blade();
    const Vec2 centre = object.position();
    // The reach is a square, not a circle: around a centre at x 400 it spans 350 to 450. With no
    // finger down there is no blade, and nothing is met.
    return blade && Rect{centre.x - kReach, centre.y - kReach, 2 * kReach, 2 * kReach}.contains(*blade);
}

void FruitThrower::collectionChecking(Sprite& whole, int fruit) {
    if (!meetsBlade(whole)) return;
    if (fruit == kBomb) return explode(whole);

    cutter_.onFruitCut();
    for (const Side side : {Side::Left, Side::Right}) {
        const char* pattern = side == Side::Left ? "p3_Fruit%d_L.png" : "p3_Fruit%d_R.png";
        Sprite& half = *addPiece(whole, getFormatedString(pattern, fruit), side, 1.5F);
        latchFor(half, kGraceSeconds);
        half.runAction(forever(call([this, &half, fruit, side] { collectionChecking1(half, fruit, side); })));
    }
    // This comes last because it removes the whole fruit, whose position and rotation addPiece()
    // has to read for both halves.
    splash(whole, fruit);
}

void FruitThrower::collectionChecking1(Sprite& half, int fruit, Side side) {
    // A half is left alone while it is not fully opaque, which is how the latch from
    // collectionChecking() protects a fresh one.
    if (half.opacity() != kOpaque || !meetsBlade(half)) return;

    cutter_.onHalfCut();
    // The left half of fruit 3 becomes p3_Fruit3_L1.png and p3_Fruit3_L2.png. The quarters get no
    // check, so they cannot be cut again.
    const char* pattern = side == Side::Left ? "p3_Fruit%d_L%d.png" : "p3_Fruit%d_R%d.png";
    addPiece(half, getFormatedString(pattern, fruit, 1), Side::Left, 0.9F);
    addPiece(half, getFormatedString(pattern, fruit, 2), Side::Right, 0.9F);
    splash(half, fruit);
}

void FruitThrower::explode(Sprite& bomb) {
    // The position is read before the bomb is removed; after that the reference must not be
    // touched.
    blast_->setPosition(bomb.position());
    blast_->restart();
    playSound("bomb.mp3");
    bomb.removeFromParent();
    cutter_.onBombCut();
}

void FruitThrower::splash(Sprite& object, int fruit) {
    playSound("fruit cut.mp3");
    const auto juice = AddParticle(screen_, "All_Fruit_Particle.plist", object.position(), /*stopAtOnce=*/false,
                                   /*removeWhenDone=*/true, kJuiceZ);
    juice->setPicture(getFormatedString("p3_Fruit%d_L2.png", fruit));
    object.removeFromParent();
}

Ptr<Sprite> FruitThrower::addPiece(const Sprite& from, const std::string& picture, Side side, float fallSeconds) {
    // The side is -1 or 1 and mirrors the path. For a cut at x 400 the left piece starts at 390,
    // hops to 350 and falls to 250; the right one goes through 410, 450 and 550.
    const auto outwards = static_cast<float>(side);
    const Vec2 cut = from.position();
    auto piece = addObject(picture, cut + Vec2{10 * outwards, 0});
    piece->setRotation(std::trunc(from.rotation()));
    // The turn of 2 seconds is the longest part. Even a half, which needs 0.32 + 1.5 = 1.82
    // seconds, has finished its fall before it is removed.
    piece->runAction(sequence(spawn(jumpTo(0.33F, cut + Vec2{50 * outwards, 0}, 50, 1), rotateBy(2, 200 * outwards),
                                    sequence(delay(0.32F), moveTo(fallSeconds, {cut.x + 150 * outwards, -200}))),
                              removeSelf()));
    return piece;
}

}  // namespace dandrelle
