/*
 * Keeps the HUD over a room running: it drains the needs on each update and sends a touch either
 * to the open card or to the controls behind it. A collected heart schedules a level check, which
 * advances and stores the level once the bar is full, then shows the level popup or starts over
 * from the first level. Leaving by the home button, a room button or the tutorial request waits
 * one second before the screen changes. Globals such as Level_Number and selected_icon carry the
 * choice across that wait.
 */
#include "hud/MainPanel_Layer.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/LoadingScreen.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "core/Sounds.h"
#include "core/TimedActions.h"
#include "hud/HudHost.h"
#include "hud/LevelUpgrade.h"
#include "hud/Needs.h"

namespace dandrelle {

namespace {

constexpr int kControlsZ = 50;
constexpr int kLevelUpPopupZ = 500000005;
constexpr int kLevelUpPopupTag = 200000;
constexpr float kTopRowLift = kTallScreenOffset / 1.4F;

bool isPopupOpen() {
    return Is_boardpopup || isTryPopupOpen || IsFoodShopOPen || ISCameraPopupOpen || is_levelupgrade;
}

}  // namespace

bool MainPanel_Layer::init() {
    announce();
    restoreHearts(*this);
    audio().stopAllEffects();
    // Must come before scheduleUpdate, because update dereferences the drawer that is made here.
    Create_PlayArea();
    scheduleUpdate();
    startListening();
    return true;
}

void MainPanel_Layer::Create_PlayArea() {
    loadLevel();
    // Below kToddlerLevel the global stage is left as it was.
    if (Level_Number >= kToddlerLevel) WhichCharacter = stageAt(Level_Number);

    drawer_ = addChild(make<RoomDrawer>(), kControlsZ);
    // The rings need the stored levels before the first update, which would otherwise drain the
    // rings' initial values and store those.
    loadNeeds(*drawer_);
    heartBar_ = drawer_->addChild(make<HeartBar>(), 1);
    heartBar_->setPosition({80, 965 + kTopRowLift});
    card_ = addChild(make<CharacterLayer>(), kControlsZ);
    // Like the heart bar, the button is a child of the drawer but does not slide with it: a slide
    // moves only the drawer's own five buttons.
    homeButton_ = createSprite(*drawer_, "common_homebtn.png", {700, 955 + kTopRowLift}, 10);
}

void MainPanel_Layer::update(float /*seconds*/) {
    advanceNeeds(*drawer_);
}

// What the screen beneath asks of the HUD

void MainPanel_Layer::Layer_open() {
    drawer_->slideIn();
    // The sound waits as long as RoomDrawer::slideIn does before the buttons move.
    runAction(sequence(delay(0.3F), slideSound()));
}

void MainPanel_Layer::Layer_Close() {
    drawer_->slideOut();
}

void MainPanel_Layer::SetHomebtnVisible(bool visible) {
    homeButton_->setVisible(visible);
}

Gauge& MainPanel_Layer::Need_Bar(RoomNumber room) {
    return drawer_->ring(room);
}

void MainPanel_Layer::Add_Heart(float y, int zOrder, HeartPulse pulse) {
    addNumberedHeart(*this, y, zOrder, pulse);
}

void MainPanel_Layer::HeartBar_reset() {
    heartBar_->empty();
}

void MainPanel_Layer::RemoveLvlUpdate() {
    removeChildByTag(kLevelUpPopupTag);
}

void MainPanel_Layer::CharLayer_Close() {
    card_->close();
}

void MainPanel_Layer::Show_StagePicture(Stage stage) {
    card_->showStage(stage, true);
}

// Touches

bool MainPanel_Layer::onTouchesBegan(const Touch& /*touch*/) {
    const bool cardWasOpen = Is_CharLayerOpen;
    // Cleared even for a touch that is then ignored, so tookHeart never answers for an earlier
    // one.
    tookHeart_ = false;
    if (!ignoresTouches()) cardWasOpen ? touchCard() : touchControls();
    // The touch that closes the card must not also hit what the card was hiding.
    touchListener().swallows = cardWasOpen && !Is_CharLayerOpen;
    return true;
}

bool MainPanel_Layer::ignoresTouches() const {
    return isPopupOpen() || drawer_->isBusy() || card_->ignoresTouches();
}

void MainPanel_Layer::touchCard() {
    logDebug("elseeeeeeeee1");
    switch (card_->touch(Touch_Point)) {
        case CharacterLayer::Request::LockInput:
            Touch_Method(2);
            return;
        case CharacterLayer::Request::AwaitTyping:
            return;
        case CharacterLayer::Request::ReplayTutorial:
            // Touches stay off until onEnter finds the bookmark on the way back.
            Touch_Disable();
            scheduleOnce(&MainPanel_Layer::Tutorail_navigate, 1);
            break;
        case CharacterLayer::Request::None:
            break;
    }
    logDebug("elseeeeeeeee2");
}

void MainPanel_Layer::touchControls() {
    const auto isTouched = [this](const Node& control) { return control.boundingBox().contains(Touch_Point); };

    if (isTouched(*heartBar_)) {
        openCard();
    } else if (isTouched(*homeButton_) && !homeButton_->isBusy()) {
        goHome();
    }
    for (const RoomNumber room : kNeedRooms) {
        // chooseRoom marks the drawer busy, so the same touch cannot go on to choose a second room
        // or open the decoration.
        if (isTouched(drawer_->button(room)) && !drawer_->isBusy()) chooseRoom(room);
    }
    if (isTouched(drawer_->decorateButton()) && !drawer_->isBusy()) decorate();

    // Hearts are tried whichever control was hit, so one touch can press a button and collect a
    // heart lying over it.
    tookHeart_ = collectHeartAt(*this, Touch_Point);
    if (tookHeart_) {
        heartBar_->addHeart();
        scheduleOnce(&MainPanel_Layer::next_lvl, 3);
    } else {
        logDebug("elseeeeeeeee3");
    }
}

void MainPanel_Layer::openCard() {
    Tap_Sound();
    TapEffect(*heartBar_);
    card_->open();
}

void MainPanel_Layer::goHome() {
    TapSound();
    TapEffect(*homeButton_);
    Touch_Method(3);
    scheduleOnce(&MainPanel_Layer::Navigation, 1);
}

void MainPanel_Layer::chooseRoom(RoomNumber room) {
    TapEffect(drawer_->button(room));
    drawer_->highlight(room);
    keepBusy(*drawer_, 2);
    // Tapping the room that is already selected gives the effect and the pause, but loads nothing.
    if (room == selected_icon) return;

    selected_icon = room;
    Tap_Sound();
    LoadingScreen::cover(*this);
    scheduleOnce(&MainPanel_Layer::navigation_inner, 1);
}

void MainPanel_Layer::decorate() {
    Layer_Close();
    // The cast gives null when the parent is no HudHost, and then no panel is opened.
    if (auto* host = dynamic_cast<HudHost*>(parent())) host->DecorationPanel_open();
}

// Levels

void MainPanel_Layer::next_lvl() {
    // A screen that is fading away leaves the full bar to the next one, whose HUD has already been built with it.
    if (!heartBar_->isFull() || isChangingScreen()) return;
    const bool wasLast = Level_Number == kLastLevel;
    // The global changes before the two showLevel calls below, which are given no level of their
    // own.
    Level_Number = wasLast ? kFirstLevel : Level_Number + 1;
    store().setInt(keys::kLevel, Level_Number);
    heartBar_->empty();
    heartBar_->showLevel();
    card_->showLevel();
    removeHearts(*this);

    if (wasLast) return startOver();
    // A closed popup is still a child, so the previous one has to go before another takes its tag.
    RemoveLvlUpdate();
    addChild(LevelUpgrade::create(), kLevelUpPopupZ, kLevelUpPopupTag);
}

void MainPanel_Layer::startOver() {
    storeGrowth(Stage::Newborn);
    card_->showStage(Stage::Toddler, false);
    card_->showStage(Stage::Girl, false);
    switchToScreen(ScreenId::Map);
}

// Leaving

void MainPanel_Layer::Navigation() {
    fadeToScreen(ScreenId::Map);
}

void MainPanel_Layer::navigation_inner() {
    switchToScreen(selectRoom(selected_icon));
}

void MainPanel_Layer::Tutorail_navigate() {
    logDebug("Navigateeeeeeeeeeeeeeee2");
    // Noted before the push, while the globals still hold this room's state.
    bookmark_.emplace();
    pushScreen(ScreenId::LivingRoomTutorial);
}

void MainPanel_Layer::onEnter() {
    ScreenLayer::onEnter();
    if (!bookmark_) return;
    bookmark_->restore();
    // Dropped after use, so that a later entry does not bring back old state.
    bookmark_.reset();
    // A lock that the last tutorial had set would never be lifted.
    Touch_Enable();
}

}  // namespace dandrelle
