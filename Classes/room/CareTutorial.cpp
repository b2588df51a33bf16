/*
 * Runs the steps that care lessons share, with sentences, places and target screen taken from a
 * CareLesson. init lets the derived class build its room, then lays the panel, two hands and a
 * hidden exit button over it. From there the derived class sets the pace: offerHeart must come
 * before touchHeart can succeed, and offerExit before the exit can be used. The latest
 * instruction's voice is remembered so that it can be repeated.
 */
#include "room/CareTutorial.h"

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/HintAnimation.h"
#include "core/LoadingScreen.h"
#include "core/Progress.h"
#include "core/Texts.h"
#include "hud/Hearts.h"
#include "hud/RoomDrawer.h"

namespace dandrelle {

namespace {

constexpr int kHeartZ = 500;
constexpr int kHandZ = 600;
constexpr Vec2 kHeartStart{480, 361};
constexpr Vec2 kHeartGoal{117, 900};

// The text is placed relative to the panel's picture, so its centre comes from the texture: a
// picture of 600 by 200 would give 300, 100.
TutorialPanel::Layout panelLayout(int z) {
    const Vec2 centre = textures().load("congrates_bg3.png")->size().centre();
    return {.at = {402, 860}, .z = z, .fontSize = 28, .textAt = centre, .fitWidth = 520, .textBox = {300, 0}};
}

// Takes half a second each way, then shrinks the hand to nothing at once. Whoever shows the hand
// again has to restore its scale.
ActionPtr slideAndVanish(const HandPath& path) {
    return sequence(moveTo(0.5F, path.to), moveTo(0.5F, path.from), scaleTo(0, 0));
}

}  // namespace

CareTutorial::CareTutorial(const CareLesson& lesson) : Tutorial(lesson.className, lesson.moods), lesson_(lesson) {}

// Set-up

bool CareTutorial::init() {
    announce();
    SetTouchWithDuration(1);
    RunningPhase = lesson_.number;
    Particle_Layer = addChild(ParticleSetup::create(), 100);
    // A lesson replayed while she sleeps could never be played through with her in bed, so she is awake for it. The
    // room beneath takes its own state back when the replay returns to it.
    Is_Sleep = false;
    // Comes before the room is built, because addNewborn dresses the baby as she is added.
    loadTutorialOutfit();
    Create_PlayArea();
    addGuide();
    scaleYOnTallScreen(*this, kTallScreenSqueeze);
    startListening();
    return true;
}

void CareTutorial::addNewborn(const BabyPlace& place) {
    // She has to exist first, since both calls below act on Baby_Skeleton.
    addBaby(Stage::Newborn, place);
    wakeOrHideBaby();
    dress(*Baby_Skeleton, {.crownsNewborn = true});
}

void CareTutorial::addHeartBar(float percent) {
    addHeartBarCopy({80, 908 + kTallScreenOffset}, 100, percent);
}

void CareTutorial::addGuide() {
    Tutorial_Panel = TutorialPanel::addTo(*this, panelLayout(lesson_.panelZ), ZuqMultiLanguageString(lesson_.sentence));
    // The panel already shows this sentence; the call is needed to store its voice and say it.
    instruct(lesson_.sentence, lesson_.voice);

    Blink_Hand = createSprite(*this, kHintHand, lesson_.heartHandAt, kHandZ);
    Blink_Hand->setScale(0);
    // This first slide does not jump to the start of the path: a hand that waits elsewhere sets
    // out from there, and returns to `from`.
    Slide_Hand = createSprite(*this, kHintHand, lesson_.handWaitsAt.value_or(lesson_.firstHint.from), kHandZ);
    Slide_Hand->runAction(sequence(delay(2), slideAndVanish(lesson_.firstHint)));

    exitButton_ = addRoundButton(*this, roomThumbnail(lesson_.exit.shows), lesson_.exit.at, 10);
    // At scale 0 the button is unseen and its bounding box has no area, which keeps touchExit from
    // answering until offerExit restores it.
    exitButton_->setScale(0);
}

// The panel

void CareTutorial::instruct(std::string_view sentence, std::string_view voice) {
    Tutorial_Panel->setText(ZuqMultiLanguageString(sentence));
    instructionVoice_ = voice;
    Tutorial_Panel->voice().say(voice);
}

void CareTutorial::instructByName(std::string_view pattern, std::string_view voice) {
    Tutorial_Panel->setText(sentenceWithName(pattern, babyName()));
    instructionVoice_ = voice;
    Tutorial_Panel->voice().say(voice);
}

void CareTutorial::repeatInstruction() {
    Tutorial_Panel->sayThroughGate(voiceGate(), instructionVoice_, 2);
}

void CareTutorial::repeatFirstStep() {
    repeatInstruction();
    TapEffect(Tutorial_Panel->nextButton());
    TapButtonSound();
    slideHand(lesson_.firstHint);
}

// The hands

void CareTutorial::slideHand(const HandPath& path) {
    Slide_Hand->stopAllActions();
    // A slide that was cut short can leave the hand anywhere on its way, so it goes back to the
    // start and to full size before setting out.
    Slide_Hand->setPosition(path.from);
    Slide_Hand->runAction(sequence(scaleTo(0, 1), slideAndVanish(path)));
}

void CareTutorial::blinkHand() {
    // A blink that is cut short may have left it hidden.
    Blink_Hand->stopAllActions();
    Blink_Hand->setVisible(true);
    // After 0.2 seconds the hand appears at full size, blinks twice within one second and vanishes
    // again.
    Blink_Hand->runAction(sequence(delay(0.2F), scaleTo(0, 1), blink(1, 2), scaleTo(0, 0)));
}

// The heart

void CareTutorial::offerHeart() {
    Step_Heart = createSprite(*this, kHeartPicture, kHeartStart, kHeartZ);
    Step_Heart->setScale(0);
    // The heart grows to 0.6 of its size while it falls. touchHeart refuses it until this is over.
    Step_Heart->runAction(spawn(scaleTo(0.2F, 0.6F), moveBy(0.2F, kHeartFall)));
    blinkHand();
    instruct("Earn hearts to get experience and grow your baby.",
             "Earn hearts to get experience and grow your baby.mp3");
}

bool CareTutorial::touchHeart() {
    if (!Step_Heart || Step_Heart->isBusy() || !Step_Heart->boundingBox().contains(Touch_Point)) return false;
    TapButtonSound();
    Step_Heart->runAction(heartBeat());
    Step_Heart->runAction(sequence(moveTo(0.5F, kHeartGoal), removeSelf()));
    // Forgotten at once, while the sprite is still flying and removes itself later, so a second
    // tap cannot collect the same heart.
    Step_Heart = nullptr;
    return true;
}

// The way on

void CareTutorial::offerExit() {
    exitButton_->setScale(1);
    // The same hand served the heart. It is moved and turned round for good, so later blinks point
    // at the exit.
    Blink_Hand->setPosition(lesson_.exit.handAt);
    Blink_Hand->setRotation(180);
    blinkHand();
}

void CareTutorial::touchExit() {
    if (!exitButton_->boundingBox().contains(Touch_Point)) return;
    TapButtonSound();
    TapEffect(*exitButton_);
    // The half second gives the tap effect time to show before the screen is covered.
    scheduleOnce(&CareTutorial::NavigatePhase, 0.5F);
}

void CareTutorial::NavigatePhase() {
    LoadingScreen::cover(*this);
    switchToScreen(lesson_.exit.leadsTo);
}

}  // namespace dandrelle
