/*
 * Leads the player through one lamp lesson with a newborn, held together by step_, which moves
 * only forward. Tapping the lamp leads out of SwitchOff and SwitchOn, and the panel's next button
 * leads out of Dreaming. The last lamp tap wakes her and schedules BackToPlayarea, which finishes
 * the chain. leaveChain puts the light and Is_Sleep back if the player goes while she still
 * sleeps.
 */
#include "bedroom/Sleepview_Tutorial.h"

#include "baby/Outfit.h"
#include "bedroom/BedroomScenery.h"
#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Texts.h"

namespace dandrelle {

namespace {

constexpr int kRoomZ = 1;
const MoodTable kMoods{.voices = MoodTable::Voices::OfTheNewborn};

constexpr TutorialPanel::Layout kPanel{
    .at = {415, 860}, .z = 10, .fontSize = 30, .textAt = {260, 88}, .fitWidth = 520, .textBox = {300, 100}};

}  // namespace

Sleepview_Tutorial::Sleepview_Tutorial() : Tutorial("Sleepview_Tutorial", kMoods) {}

bool Sleepview_Tutorial::init() {
    announce();
    hints_ = addChild(HintAnimation::create(), 50);
    WhichLevelPopup = RoomNumber::Bedroom;

    addBedroom(scenery, kRoomZ, [this] { addBabyInBed(); });
    lamp_.emplace(scenery, kRoomZ + 1, 1.25F);
    Tutorial_Panel =
        TutorialPanel::addTo(*this, kPanel, ZuqMultiLanguageString("Tap the lamp to switch off the light."));
    Tutorial_Panel->voice().say("Tap the lamp to switch off the light.mp3");
    pointAtLamp(1);

    startListening();
    scaleYOnTallScreen(*this, kTallScreenSqueeze);
    return true;
}

void Sleepview_Tutorial::addBabyInBed() {
    loadTutorialOutfit();
    addBaby(Stage::Newborn, {{381, 342}, 0.38F, kRoomZ});
    dress(*Baby_Skeleton);
    Baby_Skeleton->loop(kContent);
    moodMachine->startSoon();
}

bool Sleepview_Tutorial::onTouchesBegan(const Touch& touch) {
    const Sprite& nextButton = Tutorial_Panel->nextButton();
    Sprite& skipButton = Tutorial_Panel->skipButton();
    // TapEffect keeps the button busy for 0.4 seconds, so a quick second tap is not taken as
    // another step. Unlike a skip, this branch does not return, and the touch is still tried on
    // the toy and the lamp.
    if (nextButton.isHit(touch.location) && !nextButton.isBusy()) {
        next();
    } else if (!skipButton.isBusy() && touchSkip(touch)) {
        keepBusy(skipButton, 1);
        return true;
    }
    touchToy(scenery, touch);
    if (lamp_->sprite().isHit(touch.location)) switchLamp();
    return true;
}

void Sleepview_Tutorial::next() {
    Tap_Sound();
    TapEffect(Tutorial_Panel->nextButton());
    // Relies on the order of the Step values. In SwitchOff the button merely shows the hand again,
    // in Dreaming it also asks for the light, and later it gives no more than its sound and swell.
    if (step_ > Step::Dreaming) return;
    pointAtLamp(0);
    if (step_ != Step::Dreaming) return;
    step_ = Step::SwitchOn;
    Tutorial_Panel->setText(ZuqMultiLanguageString("Tap the lamp to switch on the light."));
    Tutorial_Panel->voice().say("Tap the lamp to switch on the light.mp3");
}

void Sleepview_Tutorial::switchLamp() {
    // The lamp is always busy blinking, so the wall keeps its pause.
    Sprite& wall = scenery[keys::kBedroomWall];
    // While she dreams the lamp is refused as well, until the next button has set SwitchOn.
    if (wall.isBusy() || (step_ != Step::SwitchOff && step_ != Step::SwitchOn)) return;
    keepBusy(wall, 2);
    hints_->HideHint();

    if (step_ == Step::SwitchOff) {
        step_ = Step::Dreaming;
        lamp_->putToSleep(*Baby_Skeleton, *moodMachine);
        logDebug(getFormatedString("username4=%s", reloadBabyName()));
        Tutorial_Panel->setText(sentenceWithName("%s is dreaming", babyName()));
        Tutorial_Panel->voice().say("Baby is dreaming.mp3");
    } else {
        step_ = Step::Done;
        lamp_->wake(*Baby_Skeleton, *moodMachine);
        scheduleOnce(&Sleepview_Tutorial::BackToPlayarea, 1.5F);
    }
}

void Sleepview_Tutorial::pointAtLamp(float wait) {
    // Aims 30 above the lamp's position: for a lamp at {166, 881} that is {166, 911}.
    hints_->ShowTapHintHand(lamp_->sprite().position() + Vec2{0, 30}, -90, wait);
}

void Sleepview_Tutorial::BackToPlayarea() {
    finishChain();
}

void Sleepview_Tutorial::leaveChain() {
    // Her nap was only for show.
    if (Is_Sleep) lamp_->brighten();
    Is_Sleep = false;
    Tutorial::leaveChain();
}

}  // namespace dandrelle
