/*
 * Runs the bathroom, where the player drags tools over the baby and earns a heart for each
 * finished job. A touch is offered to the panel and the thought bubble before the toy and the
 * tools. Tool_In_Hand holds the tool from take until its drag reports the job done or the touch
 * ends. Soap, shower and towel each wait for the one before, while the brush stands outside that
 * order. Scenery and baby are set up before the tools, which are handed both.
 */
#include "bathroom/Bath_View.h"

#include <map>
#include <utility>

#include "baby/Outfit.h"
#include "bathroom/BathroomScenery.h"
#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/HintAnimation.h"
#include "core/Progress.h"
#include "room/Praise.h"
#include "room/TrayPanel.h"

namespace dandrelle {

namespace {

using enum QueueRow::Pick;

constexpr Vec2 kGrownSpot{397, 194};

// The newborn's feeding row has to stay ahead of the one without a stage, which would fit her too
// and show one mood where hers shows up to three.
const RoomPlan kPlan{
    .className = "Bath_View",
    .number = ScreenNumber::Bathroom,
    .greeting = "It's babys bath time.mp3",
    .bubble = {.at = {490, 675}, .besideGirl = {477, 667}, .z = 4},
    .moods = {.moods = {{RoomNumber::FeedingRoom, Stage::Toddler, {"1_Phase_Hungry"}}},
              .queues = {{RoomNumber::FeedingRoom, Stage::Newborn, FirstThree, idleAndBlink()},
                         {RoomNumber::FeedingRoom, {}, First, idleAndBlink()}}},
    .growth = GrowthPlan{.toddler = {{kGrownSpot, 0.8F, 2}, 0.2F}, .girl = {{kGrownSpot, 0.65F, 2}, 0.2F}},
};

constexpr BathroomLayout kLayout{.floorY = 208,
                                 .floorStretch = 1.5F,
                                 .toyY = 400,
                                 .toyOnTop = false,
                                 .tubFrontY = 284,
                                 .leanSeconds = 0.5F,
                                 .secondLean = 1.2F};
constexpr ByStage<BabyPlace> kBabyPlaces{{{404, 200}, 0.65F, 2}, {{404, 195}, 1, 2}, {{404, 195}, 0.7F, 3}};

const WashingStyle kWashing{
    .soapGrip = {0, 80},
    .rubBonus = 0.02,
    .showerZ = 20,
    .runsAtHoseEnd = true,
    .splashing = {"4_Phase_Soap_Use_Step_1", "4_Phase_Soap_Use_Step_2", "4_Phase_Soap_Use_Step_3"},
};

/// The pieces that fly to their place when chosen, and how small they start.
const std::map<keys::Key, float> kFlyingScales{
    {keys::kBathBrush, 0.8F}, {keys::kBathShower, 0.3F}, {keys::kBathSoap, 0.3F},
    {keys::kBathTowel, 1},    {keys::kBathToy, 0.3F},
};

// All the tools earn the same heart; only the pulse differs.
constexpr HeartReward rewardWith(HeartPulse pulse) {
    return {.need = RoomNumber::Bathroom, .gain = 25, .y = 410, .z = 49, .pulse = pulse};
}

}  // namespace

Bath_View::Bath_View() : Room(kPlan) {}

// Set-up

void Bath_View::Create_PlayArea() {
    addBathroom(scenery, kLayout);
    // One round takes 5 + 0.2 + 0.2 + 2 = 7.4 seconds. The jump has no distance, so the toy ends
    // where it began and does not drift.
    scenery[keys::kBathToy].runAction(
        forever(jumpBy(5, {0, 0}, 10, 1), fadeTo(0.2F, 200), fadeTo(0.2F, kOpaque), delay(2)));
    addTheBaby();
    addTools();
    decorationPanel =
        std::make_unique<TrayPanel>(*this, *this, bathroomCategories(), TrayPanel::Layout{.closingSwish = 0.3F},
                                    PanelManners{.categoryArrowSound = "other button.mp3"});
    decorationPanel->markCategory();
    addThoughtBubble();
}

void Bath_View::addTheBaby() {
    // loadOutfit does not read the pacifier, so it is fetched here before dress puts the newborn's
    // pieces on.
    loadPacifier();
    addBaby(WhichCharacter, kBabyPlaces[WhichCharacter]);
    wakeOrHideBaby();
    dress(*Baby_Skeleton, {.defaultDress = DressingRule::DefaultDress::Hidden});
}

void Bath_View::addTools() {
    const ToolFittings fittings = addToolHolders(scenery);
    // All four tools share this one rub bar, and soap and shower also share the lather, so the
    // shower works on the foam that the soap left.
    const Bath bath{*this,           scenery,   Baby_Skeleton, *moodMachine, *RubBar::addTo(*this, 877),
                    *Particle_Layer, narrator()};
    Towel_Rod = fittings.Towel_Rod;

    // They blink to show that they can be picked up. The brush's foam goes on her before the towel's drops, which
    // are drawn over it.
    soap_.emplace(bath, kWashing, lather_).holder().runAction(blinkEvery(7));
    shower_.emplace(bath, kWashing, lather_).holder().runAction(blinkEvery(6));
    brush_.emplace(bath).holder().runAction(blinkEvery(4));
    for (const auto& part : fittings.brushGlass) {
        part->runAction(blinkEvery(4));
    }
    towel_.emplace(bath).holder().runAction(blinkEvery(5));
    Towel_Rod->runAction(blinkEvery(5));
}

// Another stage means another skeleton, so what the tools show on her has to be put on again, with
// the brush before the towel as in addTools.
void Bath_View::onGrown() {
    lather_.showOn(*Baby_Skeleton);
    brush_->attach();
    towel_->attach();
}

// Here the greeting gives way to the first instruction.
void Bath_View::Start_Vocal() {
    narrator().sayOver(kPlan.greeting);
}

// Touches

bool Bath_View::onTouchesBegan(const Touch& touch) {
    // The end of the last touch is lost when input was locked at that moment.
    putToolAway();
    // The order counts: an open layer keeps the touch from the panel, and a touch that the panel
    // takes never reaches the bubble.
    if (Is_CharLayerOpen || touchPanel(touch) || touchBubble()) return true;
    touchBathToy(scenery, touch);
    touchHolders();
    return true;
}

void Bath_View::onTouchesMoved(const Touch& /*touch*/) {
    // The hand is emptied before finishJob runs, so the end of this touch does not release a tool
    // whose job is done.
    if (Tool_In_Hand && Tool_In_Hand->drag(Touch_Point)) finishJob(*std::exchange(Tool_In_Hand, nullptr));
}

void Bath_View::onTouchesEnded(const Touch& /*touch*/) {
    putToolAway();
}

// The bath

void Bath_View::touchHolders() {
    if (soap_->isAt(Touch_Point)) {
        if (tryToTake(*soap_, nullptr)) hintOnce(keys::kSoapHintShown, {156, 449});
    } else if (shower_->isAt(Touch_Point)) {
        if (tryToTake(*shower_, &*soap_)) hintOnce(keys::kShowerHintShown, {68, 701});
    } else if (towel_->isAt(Touch_Point)) {
        if (tryToTake(*towel_, &*shower_)) hintOnce(keys::kTowelHintShown, {198, 576});
        // The rod is a sprite apart from the towel's holder, so it needs its own tap effect when a
        // finished towel is touched.
        if (towel_->isDone()) TapEffect(*Towel_Rod);
    } else if (brush_->isAt(Touch_Point)) {
        TapButtonSound();
        Hide_UI();
        // The brush does not go through tryToTake, so neither the order of the bath, her sleep nor
        // an earlier finish holds it back.
        take(*brush_);
        hintOnce(keys::kBrushHintShown, {659, 450});
    }
}

bool Bath_View::tryToTake(CareTool& tool, const CareTool* before) {
    if (before && !before->isDone()) {
        // The tool that has to come first hops twice on the spot to show what is still to be done.
        before->holder().runAction(jumpBy(0.3F, {0, 0}, 10, 2));
        return false;
    }
    TapButtonSound();
    Hide_UI();
    // The UI is hidden by now although no tool is taken. putToolAway brings it back when the touch
    // ends.
    if (Is_Sleep) return false;
    tool.isDone() ? TapEffect(tool.holder()) : take(tool);
    return !tool.isDone();
}

void Bath_View::take(CareTool& tool) {
    // The pointer does not own the tool, which lives in one of the optional members.
    Tool_In_Hand = &tool;
    tool.pickUp(Touch_Point);
}

void Bath_View::hintOnce(keys::Key key, Vec2 from) {
    if (!isFirstUse(key)) return;
    // The hand slides for half a second and then removes itself, so nothing has to keep track of
    // it.
    createSprite(*this, kHintHand, from, 10)->runAction(sequence(moveTo(0.5F, {346, 369}), removeSelf()));
}

void Bath_View::finishJob(CareTool& tool) {
    Show_UI();
    // Tools are told apart by address. The brush gives its reward without praise or a pulsing
    // heart, and the other three get both.
    if (&tool == &*brush_) return reward(rewardWith(HeartPulse::None));
    Appriciation(*this);
    reward(rewardWith(HeartPulse::Endless));
    // The finished shower leaves her wet, which prepares the towel, the next tool in the order.
    if (&tool == &*shower_) towel_->setWet(true);
}

void Bath_View::putToolAway() {
    // This must not depend on a tool in hand, because tryToTake hides the UI before it knows
    // whether one can be taken.
    Show_UI();
    if (Tool_In_Hand) std::exchange(Tool_In_Hand, nullptr)->release();
}

// Decoration

void Bath_View::putIn(const DecorationCategory& category, int item) {
    rejoice();
    if (const auto flying = kFlyingScales.find(category.key); flying != kFlyingScales.end()) {
        // The flying piece takes the anchor of the one in the scenery, so both line up on the same
        // point.
        flyIn(category.key, item, flying->second)->setAnchor(scenery[category.key].anchor());
    } else {
        scenery.show(category.key, item);
    }
    burst(category);
    Appriciation(*this);
    keepChoice(category.key, item);
}

void Bath_View::takeOut(const DecorationCategory& category) {
    rejoice();
    Room::takeOut(category);
}

void Bath_View::rejoice() {
    ToolCompleteAnimation(*Baby_Skeleton, busyTimer(scenery), {.olderLaugh = "4_Phase_Happy"});
}

}  // namespace dandrelle
