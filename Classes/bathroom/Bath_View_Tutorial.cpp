/*
 * Leads the player through one bath in fixed steps: soap, first heart, shower, second heart, and
 * then the way to bed. A finished drag moves a tool step on to its heart step, and collecting the
 * heart starts the next step. Tutorial_Step decides which tool answers a touch and which hint is
 * repeated. Tool_In_Hand is set only while a tool is being dragged.
 */
#include "bathroom/Bath_View_Tutorial.h"

#include <utility>

#include "bathroom/BathroomScenery.h"
#include "core/Globals.h"
#include "core/Progress.h"

namespace dandrelle {

namespace {

constexpr Vec2 kHerTummy{436, 373};
constexpr HandPath kFromShower{{87, 701}, kHerTummy};

const CareLesson kLesson{
    .className = "Bath_View_Tutorial",
    .number = ScreenNumber::Bathroom,
    .sentence = "Clean her with the soap and water.",
    .voice = "Clean her with the soap and water.mp3",
    .panelZ = 50,
    .firstHint = {{183, 464}, kHerTummy},
    .heartHandAt = {505, 153},
    .exit = {.shows = RoomNumber::Bedroom, .leadsTo = ScreenId::BedroomTutorial, .at = {684, 89}, .handAt = {612, 171}},
};

constexpr BathroomLayout kLayout{.floorY = 172,
                                 .floorStretch = 1.35F,
                                 .toyY = 382,
                                 .toyOnTop = true,
                                 .tubFrontY = 282,
                                 .leanSeconds = 0.8F,
                                 .secondLean = 1.02F};
const WashingStyle kWashing{.soapGrip = {0, 0}, .rubBonus = 0.2, .showerZ = 120};

}  // namespace

Bath_View_Tutorial::Bath_View_Tutorial() : CareTutorial(kLesson) {}

void Bath_View_Tutorial::Create_PlayArea() {
    // Growth and outfit are loaded before the baby is added, so that she is made from current
    // values.
    loadGrowth();
    loadTutorialOutfit();
    addBathroom(scenery, kLayout);
    scenery[keys::kBathToy].runAction(forever(jumpBy(2, {0, 0}, 10, 1)));
    addNewborn({{404, 195}, 0.6F, 3});
    addToolHolders(scenery);
    const Bath bath{*this,           scenery,  Baby_Skeleton, *moodMachine, *RubBar::addTo(*this, 960),
                    *Particle_Layer, narrator_};
    // Both tools work on the same lather and rub bar, as in the real bathroom.
    soap_.emplace(bath, kWashing, lather_);
    shower_.emplace(bath, kWashing, lather_);
    addHeartBar(0);
}

Node& Bath_View_Tutorial::voiceGate() {
    return busyTimer(scenery);
}

bool Bath_View_Tutorial::onTouchesBegan(const Touch& touch) {
    putToolAway();
    touchBathToy(scenery, touch);
    if (isOnNext(touch)) repeatStep();
    if (touchSkip(touch)) return true;
    // The heart comes before the tools, so touchTool already sees the shower step in the touch
    // that collects the first heart.
    if (touchHeart()) heartCollected();
    touchTool();
    touchExit();
    return true;
}

void Bath_View_Tutorial::onTouchesMoved(const Touch& /*touch*/) {
    // A drag that has not finished the job changes no step, so letting go early leaves the player
    // at the same tool.
    if (!Tool_In_Hand || !Tool_In_Hand->drag(Touch_Point)) return;
    // Emptied here so that the end of the touch does not release the finished tool.
    Tool_In_Hand = nullptr;
    Tutorial_Step = Tutorial_Step == Step::Soap ? Step::FirstHeart : Step::SecondHeart;
    offerHeart();
}

void Bath_View_Tutorial::onTouchesEnded(const Touch& /*touch*/) {
    putToolAway();
}

void Bath_View_Tutorial::repeatStep() {
    if (Tutorial_Step == Step::Soap) return repeatFirstStep();
    // Only the shower step has a path to slide along again. The heart steps and the bed step blink
    // the hand where it is.
    Tutorial_Step == Step::Shower ? slideHand(kFromShower) : blinkHand();
    repeatInstruction();
}

void Bath_View_Tutorial::heartCollected() {
    // Any step but the first heart counts as the second, so this may be called only when a heart
    // was really collected.
    if (Tutorial_Step == Step::FirstHeart) {
        Tutorial_Step = Step::Shower;
        instruct(kLesson.sentence, kLesson.voice);
        slideHand(kFromShower);
    } else {
        Tutorial_Step = Step::Bed;
        instructByName("%s is tired,let's take her out", "Baby is tired,let's take her out.mp3");
        offerExit();
    }
}

void Bath_View_Tutorial::touchTool() {
    // During the heart steps and the bed step the tools do not answer, which keeps the lesson in
    // order.
    if (Tutorial_Step != Step::Soap && Tutorial_Step != Step::Shower) return;
    // Soap and Shower are different types, so one side is cast to the shared base to give the
    // conditional a common type.
    CareTool& tool = Tutorial_Step == Step::Soap ? static_cast<CareTool&>(*soap_) : *shower_;
    if (!tool.isAt(Touch_Point)) return;
    TapButtonSound();
    if (Is_Sleep) return;
    // The list stays idle until it is next rebuilt, so no new sad mood is queued while she is
    // being soaped.
    if (Tutorial_Step == Step::Soap) moodMachine->setMoods({kIdle, kIdleBlink});
    Tool_In_Hand = &tool;
    tool.pickUp(Touch_Point);
}

void Bath_View_Tutorial::putToolAway() {
    if (Tool_In_Hand) std::exchange(Tool_In_Hand, nullptr)->release();
}

}  // namespace dandrelle
