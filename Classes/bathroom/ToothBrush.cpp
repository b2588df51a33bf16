/*
 * Brushes the baby's teeth, with the opacity of the foam on her lips as the measure of progress.
 * Picking the brush up opens her mouth and shows the dirt, and each move over the foam thickens it
 * until work reports the job done. The foam sprite outlives her skeleton, so attach can hang it on
 * the next one.
 */
#include "bathroom/ToothBrush.h"

#include "core/Drawing.h"
#include "core/FxSkeletonSprite.h"
#include "core/Globals.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr CareTool::Plan kBrush{keys::kBathBrush, "Bath_View_Brush_Use_%d.png", "It's Brushing Time.mp3",
                                "teeth brush.mp3", 1.12F};
constexpr Vec2 kGrip{-100, 0};
// Counted from the finger, not from the brush: a finger at x 500 puts the brush at 400 and its
// marker at 320.
constexpr Vec2 kBristles{-180, 0};

constexpr const char* kFoam = "TeethBubbles.png";
constexpr std::string_view kTeethDirt = "Teeth_Dirt";
constexpr int kFoamPerStroke = 5;
// From clear foam this takes 48 strokes of 5.
constexpr int kCleanFrom = 240;

}  // namespace

ToothBrush::ToothBrush(const Bath& bath)
    : CareTool(bath, kBrush),
      Teeth_Bubbles_Sprite(make<Sprite>(kFoam)),
      Brush_Marker(createSprite(bath.screen, "fire.png", kParked, kInHandZ)) {
    // The parent made in attach uses the same picture, so this centres the foam on it.
    Teeth_Bubbles_Sprite->setPosition(Teeth_Bubbles_Sprite->size().centre());
    Teeth_Bubbles_Sprite->setScale(0);
    Teeth_Bubbles_Sprite->setOpacity(0);
    Brush_Marker->setVisible(false);
    attach();
}

void ToothBrush::attach() {
    const auto Teeth_Bubbles = FxSkeletonSprite::create(kFoam, bath().baby);
    if (!Teeth_Bubbles) return;
    Teeth_Bubbles->AttachBone("Lips");
    Teeth_Bubbles->CanUpdateScaling(false);
    Teeth_Bubbles->setOpacity(0);
    Teeth_Bubbles->addChild(Teeth_Bubbles_Sprite);
    // The action that would have rinsed the foam away has ended with the old skeleton.
    if (isDone()) Teeth_Bubbles_Sprite->setScale(0);
    // A new skeleton does not have the brushing animation running, so a brush in the hand has to
    // start it again.
    if (Tool_Sprite) openHerMouth();
}

void ToothBrush::onPickedUp(Vec2 finger) {
    Tool_Sprite->setPosition(finger + kGrip);
    bath().moods.setMoods({});
    bath().moods.voice().stop();
    openHerMouth();
    // Once her teeth are done the foam stays hidden, though her mouth still opens.
    if (isDone()) return;
    Teeth_Bubbles_Sprite->setScale(1);
    Teeth_Bubbles_Sprite->setOpacity(0);
}

void ToothBrush::openHerMouth() const {
    baby().play("4_Phase_Tooth_Brush_Step_1");
    baby().addAnimation(kTrack, "4_Phase_Tooth_Brush_Step_2", /*loop=*/true);
    ShowSlot(baby(), kTeethDirt);
}

bool ToothBrush::work(Vec2 finger) {
    Tool_Sprite->setPosition(finger + kGrip);
    Brush_Marker->setPosition(finger + kBristles);
    Sprite& foam = *Teeth_Bubbles_Sprite;
    // Progress counts while the marker covers the middle of the foam; touching its edge is not
    // enough.
    if (Is_Sleep || isDone() || !Brush_Marker->isHit(foam.toWorld(foam.size().centre()))) return false;
    foam.setOpacity(foam.opacity() + kFoamPerStroke);
    soundRub();
    return foam.opacity() >= kCleanFrom;
}

void ToothBrush::onDone() {
    HideSlot(baby(), kTeethDirt);
    Teeth_Bubbles_Sprite->setOpacity(kOpaque);
    // Full foam stays for a second and vanishes before the closing animation starts.
    Teeth_Bubbles_Sprite->runAction(
        sequence(delay(1), scaleTo(0, 0), FxSetAnimation::create(bath().baby, "4_Phase_Tooth_Brush_Step_3", false)));
    leaveHerContent();
}

void ToothBrush::onReleased() {
    HideSlot(baby(), kTeethDirt);
    Teeth_Bubbles_Sprite->setScale(0);
    Teeth_Bubbles_Sprite->setOpacity(0);
    baby().play(kIdle);
    bath().moods.setMoods({kContent});
}

}  // namespace dandrelle
