/*
 * Runs a scripted lesson in the living room as a small state machine. step_ holds the current
 * step, advance() sets it and schedules Next_Activity(), and that shows the step's text, voice and
 * hint. The script moves on through touches: the panel's next button, the name box, the feather,
 * the heart, and the round button that leads to the feeding screen. The tickle step has two
 * halves, before and after the heart drops, and heart_ tells them apart. The scenery node behind
 * voiceGate() is shared as a busy flag, so that spoken lines do not run into each other.
 */
#include "living_room/Phase_1_Tutorial.h"

#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "core/Texts.h"
#include "hud/Hearts.h"
#include "hud/RoomDrawer.h"
#include "living_room/LivingRoomScenery.h"
#include "living_room/Pets.h"

namespace dandrelle {

namespace {

const MoodTable kMoods{
    .moods = {{.moods = {"1_Phase_Idle", "1_Phase_Happy_2", "1_Phase_Happy_3", "1_Phase_Happy_Eb", "1_Phase_Happy",
                         "1_Phase_Idle_Eb", "1_Phase_Idle", "Idle_Down", "Idle_Left", "Idle_Right"}}},
    .queues = {{.then = {kIdle}}},
    .voices = MoodTable::Voices::OfTheNewborn,
};

constexpr TutorialPanel::Layout kPanel{
    .at = {402, 860}, .z = 10, .fontSize = 30, .textAt = {233, 4}, .fitWidth = 750, .textBox = {420, 300}};

constexpr float kLineSeconds = 2.5F;

}  // namespace

Phase_1_Tutorial::Phase_1_Tutorial() : Tutorial("Phase_1_Tutorial", kMoods) {}

// Set-up

bool Phase_1_Tutorial::init() {
    logDebug("Navigateeeeeeeeeeeeeeee3");
    logDebug("aaaaaaaaaaaaaaaa1");
    announceAs("Dandrelle : Phase_1");
    Touch_Enable();
    hints_ = addChild(HintAnimation::create(), 50);
    audio().stopAllEffects();
    WhichLevelPopup = RoomNumber::LivingRoom;

    logDebug("aaaaaaaaaaaaaaaa2");
    Create_PlayArea();
    logDebug("aaaaaaaaaaaaaaaa3");
    loadSleep();
    loadTutorialOutfit();
    startListening();
    scaleYOnTallScreen(*this, 0.85F);
    return true;
}

// The scenery has to come first: the feather takes its node from it by key, and addWelcome() uses
// one of its nodes as the voice gate. The baby must be there before her loop and her crown.
void Phase_1_Tutorial::Create_PlayArea() {
    // The counter lives inside the lambda, so each call logs the next number, from 1 up to 8 when
    // the set-up runs through.
    auto trace = [part = 0]() mutable { logDebug(getFormatedString("playaaaaaaaaaaaaaaaa%d", ++part)); };

    trace();
    auto featherShadow = addLivingRoom(scenery, 1.5F, 398);
    feather_.emplace(*this, scenery[keys::kLivingFeather], std::move(featherShadow));
    trace();
    addBaby(Stage::Newborn, {kBabySpot, 0.6F, 1});
    Baby_Skeleton->loop(kIdle);
    wearCrown(*Baby_Skeleton, 1);
    addPillowShadow(scenery);
    moodMachine->startSoon();
    trace();
    AddParticle(*this, "fire.plist", kHearth, 1);
    trace();
    addChild(make<Pets>(), 1);
    if (Is_Sleep) addSleepLetters(*this, {749, 536});
    trace();
    addHeartBarCopy({80, 908}, 1);
    trace();
    addWelcome();
    trace();
    feedButton_ = addRoundButton(*this, roomThumbnail(RoomNumber::FeedingRoom), {542, 66}, 20);
    // The button is made now so that touchFeedButton() can use the pointer in any step. It stays
    // at scale zero until the Feed step shows it.
    feedButton_->setScale(0);
    trace();
}

// step_ starts at Welcome, for which Next_Activity() does nothing, so the first line is shown and
// spoken here.
void Phase_1_Tutorial::addWelcome() {
    Tutorial_Panel = TutorialPanel::addTo(
        *this, kPanel, ZuqMultiLanguageString("Congratulations,It's a baby girl. Can you suggest a name?"));
    playSound("Congratulations,It's a baby girl.Can you suggest a name.mp3");
    keepBusy(voiceGate(), 4);
}

// Touches

bool Phase_1_Tutorial::onTouchesBegan(const Touch& touch) {
    // These three come first and end the handling when one of them takes the touch. The feather,
    // the feed button and the name box share what is left, in that order.
    if (touchHeart() || touchNext(touch) || touchSkip(touch)) return true;
    // The comparison lets the feather be picked up in the Feed step too, though it tickles her
    // only in the Tickle step.
    if (step_ >= Step::Tickle && feather_->isAt(Touch_Point)) {
        feather_->pickUp(Touch_Point);
    } else if (!touchFeedButton()) {
        touchNameBox(touch);
    }
    return true;
}

void Phase_1_Tutorial::onTouchesMoved(const Touch& /*touch*/) {
    if (!feather_->isHeld()) return;
    feather_->follow(Touch_Point);
    // tickle() sets heart_, so the test for no heart keeps one long stroke from dropping a heart
    // on every move.
    if (step_ == Step::Tickle && !heart_ && feather_->tickles(*Baby_Skeleton, Touch_Point)) tickle();
}

void Phase_1_Tutorial::onTouchesEnded(const Touch& /*touch*/) {
    if (feather_->isHeld()) feather_->release();
}

bool Phase_1_Tutorial::touchHeart() {
    // The order matters: heart_ is null until she has been tickled. After that the heart takes a
    // tap only when it is fully opaque and under the finger.
    if (!heart_ || heart_->opacity() != kOpaque || !heart_->boundingBox().contains(Touch_Point)) return false;
    Tap_Sound();
    hints_->HideHint();
    flyHeart(*heart_, {84, 909});
    advance(Step::Feed, 0);
    return true;
}

// A hit on the button uses up the touch even in a step where it changes nothing, such as Naming.
// While the button is busy the touch is passed on instead.
bool Phase_1_Tutorial::touchNext(const Touch& touch) {
    Sprite& button = Tutorial_Panel->nextButton();
    if (!button.isHit(touch.location) || button.isBusy()) return false;
    Tap_Sound();
    TapEffect(button);
    if (step_ == Step::Welcome) {
        Touch_Method(1);
        Tutorial_Panel->runAction(scaleTo(0.1F, 0));
        advance(Step::Naming, 0.5F);
    } else if (step_ == Step::Named || step_ == Step::Tickle) {
        // From Named this goes on to the tickling; from Tickle it shows the same step again, which
        // repeats the instruction.
        advance(Step::Tickle, 0);
    }
    return true;
}

bool Phase_1_Tutorial::touchFeedButton() {
    if (!feedButton_->boundingBox().contains(Touch_Point) || feedButton_->isBusy()) return false;
    // The button is busy for the same second that navigate() waits, so a second tap in that time
    // is turned down by the test above.
    keepBusy(*feedButton_, 1);
    hints_->HideHint();
    Tap_Sound();
    TapEffect(*feedButton_);
    scheduleOnce(&Phase_1_Tutorial::navigate, 1);
    return true;
}

// The close button is tested before the box, because a touch on it should confirm the name and go
// on. A touch elsewhere on the box brings the keyboard back.
void Phase_1_Tutorial::touchNameBox(const Touch& touch) {
    if (!nameBox_ || !nameBox_->isOpen()) return;
    if (nameBox_->closeButton().isHit(touch.location)) {
        nameBox_->confirm();
        nameBox_->slideAway();
        named();
    } else if (nameBox_->isHit(touch.location)) {
        nameBox_->OpenKeyboard();
    }
}

void Phase_1_Tutorial::leaveChain() {
    // There is no box before the Naming step. It is dismissed before the base class goes on with
    // leaving.
    if (nameBox_) nameBox_->dismiss();
    Tutorial::leaveChain();
}

// The script

void Phase_1_Tutorial::advance(Step step, float wait) {
    step_ = step;
    scheduleOnce(&Phase_1_Tutorial::Next_Activity, wait);
}

void Phase_1_Tutorial::Next_Activity() {
    switch (step_) {
        case Step::Welcome:
            break;
        case Step::Naming:
            create_edit();
            break;
        case Step::Named:
            // The panel was shrunk to nothing on leaving Welcome, and grows back here after a
            // second.
            Tutorial_Panel->runAction(sequence(delay(1), scaleTo(0.1F, 1)));
            Tutorial_Panel->setText(sentenceWithName("%s is wishing to play with you", babyName()));
            Tutorial_Panel->fitText(280);
            Tutorial_Panel->sayThroughGate(voiceGate(), "She is wishing to play with you.mp3", kLineSeconds);
            break;
        case Step::Tickle:
            hints_->OneWayHintAnimation(0, {640, 570}, {411, 337}, 2, 1);
            Tutorial_Panel->setText(ZuqMultiLanguageString("Pick the feather and tickle her."));
            Tutorial_Panel->sayThroughGate(voiceGate(), "Pick the feather and tickle her.mp3", kLineSeconds);
            break;
        case Step::Feed:
            Tutorial_Panel->setText(sentenceWithName("%s is hungry let's feed her", babyName()));
            feedButton_->setScale(1);
            hints_->ShowTapHintHand(feedButton_->position() + Vec2{0, 30}, -90, 0);
            // This line does not go through the gate, so it is spoken even when the gate is busy.
            // That can well happen: tickle() holds the gate for 3.9 seconds, and the heart may be
            // tapped sooner.
            Tutorial_Panel->voice().say("Baby is hungry let's feed her.mp3");
            keepBusy(voiceGate(), kLineSeconds);
            break;
    }
}

void Phase_1_Tutorial::create_edit() {
    nameBox_ = NameBox::addTo(*this, [this] { named(); });
    nameBox_->closeButton().setScale(0.6F);
    nameBox_->OpenKeyboard();
}

// Shows the step directly, without the scheduler. Both the box's own callback and its close button
// lead here.
void Phase_1_Tutorial::named() {
    step_ = Step::Named;
    Next_Activity();
}

void Phase_1_Tutorial::tickle() {
    Tutorial_Panel->setText(ZuqMultiLanguageString("Earn hearts to get experience and grow your baby."));
    Tutorial_Panel->fitText(390);
    Tutorial_Panel->voice().sayOver("Earn hearts to get experience and grow your baby.mp3");
    keepBusy(voiceGate(), 3.9F);
    moodMachine->voice().stop();
    Baby_Skeleton->play("1_Phase_Wing_Use");

    heart_ = dropHeart(*this, 361, 49);
    // The heart has yet to fall, so the hint is aimed at its present position plus the fall.
    hints_->ShowTapHintHand(heart_->position() + kHeartFall, 0, 0.5F);
}

void Phase_1_Tutorial::navigate() {
    switchToScreen(ScreenId::FeedingTutorial);
}

}  // namespace dandrelle
