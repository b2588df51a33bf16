#include "room/Room.h"

#include "baby/Growth.h"
#include "baby/Outfit.h"
#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/LoadingScreen.h"
#include "core/Progress.h"
#include "core/Screens.h"

namespace dandrelle {

namespace {

constexpr float kNeedsCareBelow = 80;
constexpr float kAbovePanel = 230;
constexpr Vec2 kGrowthBurst{402, 392};

}  // namespace

Room::Room(const RoomPlan& plan) : HudHost(plan.className), BabyScreen(*this, plan.moods), plan_(plan) {}

bool Room::init() {
    isMainScreen = false;
    RunningPhase = plan_.number;
    plan_.reportedAs.empty() ? announce() : announceAs(std::string(plan_.reportedAs));

    Particle_Layer = addChild(ParticleSetup::create(), plan_.burstZ);
    openHud();
    loadSleep();
    loadOutfit();
    Create_PlayArea();
    scaleYOnTallScreen(*this, kTallScreenSqueeze);

    startListening();
    Touch_Enable();
    scheduleUpdate();
    return true;
}

void Room::openHud() {
    addHud();
    Hud_Layer->Layer_open();
    // The HUD has guessed her stage from the level; here she grows by steps, so the stored stage holds.
    loadGrowth();
}

void Room::addThoughtBubble() {
    Think_Popup = addChild(make<ThoughtBubble>(plan_.bubble), plan_.bubble.z);
    if (!Is_Sleep) Think_Popup->openAfter(4);
}

void Room::Start_Vocal() {
    playSound(plan_.greeting);
}

// Her growth and her wish

void Room::update(float /*seconds*/) {
    growIfDue();
    followWish();
}

void Room::growIfDue() {
    // A room that is being left must leave her growth to the next one, which has already been built. The room that
    // fades in grows her at once, so that she does not enter a stage too young.
    if (!plan_.growth || director().isLeaving(*this)) return;
    const std::optional<Stage> stage = takeGrowthStep();
    if (!stage) return;

    const GrowthPlan::Step& step = stage == Stage::Toddler ? plan_.growth->toddler : plan_.growth->girl;
    addBaby(*stage, step.place);
    layGrownBaby();
    ShowSlot(*Baby_Skeleton, "Dirt_Body");
    Hud_Layer->HeartBar_reset();
    Hud_Layer->Show_StagePicture(*stage);
    Particle_Layer->ResetParticle(false, kGrowthBurst, step.burstDelay);
    onGrown();
}

void Room::layGrownBaby() {
    Baby_Skeleton->loop(kIdle);
    // Asleep, she is in bed, out of this room's sight, whatever her age.
    if (Is_Sleep) Baby_Skeleton->setOpacity(0);
}

void Room::followWish() {
    if (Prev_Popup == WhichLevelPopup) return;
    Prev_Popup = WhichLevelPopup;
    Think_Popup->close();
    Think_Popup->Popup_open();
    moodMachine->Start_Animation();
}

bool Room::touchBubble() {
    if (!Think_Popup->boundingBox().contains(Touch_Point)) return false;
    TapButtonSound();
    Think_Popup->flash();
    leaveForWish();
    return true;
}

void Room::leaveForWish() {
    LoadingScreen::cover(*this);
    scheduleOnce(&Room::Navigation, 1);
}

void Room::Navigation() {
    switchToScreen(selectRoom(WhichLevelPopup));
}

// Care

bool Room::needsCare(RoomNumber need) {
    return Hud_Layer->Need_Bar(need).percent() < kNeedsCareBelow;
}

void Room::reward(const HeartReward& reward) {
    if (!needsCare(reward.need)) return;
    Hud_Layer->Add_Heart(reward.y, reward.z, reward.pulse);
    Gauge& bar = Hud_Layer->Need_Bar(reward.need);
    bar.setPercent(bar.percent() + reward.gain);
    store().setFloat(needKey(reward.need), bar.percent());
}

// Decoration

void Room::DecorationPanel_open() {
    decorationPanel->open();
}

bool Room::touchPanel(const Touch& touch) {
    // The line is in the room's own units; whether the touch is on the room at all is asked in its parent's.
    const bool closes = decorationPanel->isOpen() && Touch_Point.y > kAbovePanel && isHit(touch.location);
    if (!closes) return decorationPanel->touch(touch);
    Touch_Method(1);
    decorationPanel->close();
    Hud_Layer->Layer_open();
    return true;
}

int Room::itemInUse(const DecorationCategory& category) const {
    return scenery.item(category.key);
}

void Room::takeOut(const DecorationCategory& category) {
    scenery.show(category.key, 0);
    keepChoice(category.key, 0);
}

void Room::keepChoice(keys::Key key, int item) {
    store().setInt(key, item);
    store().flush();
}

Vec2 Room::burstPlace(const DecorationCategory& category) const {
    return category.burstAt ? *category.burstAt : scenery[category.key].position();
}

void Room::burst(const DecorationCategory& category) {
    Particle_Layer->ResetParticle(false, burstPlace(category), category.burstDelay);
}

Ptr<Sprite> Room::flyIn(keys::Key key, int item, float startScale) {
    constexpr float kFlight = 0.4F;
    auto copy = createSprite(*this, scenery.pictureOf(key, item), Touch_Point, 16);
    copy->setScale(startScale);
    copy->runAction(sequence(spawn(scaleTo(kFlight, 1), moveTo(kFlight, scenery[key].position())), removeSelf()));
    scenery.showAfter(kFlight, key, item);
    return copy;
}

}  // namespace dandrelle
