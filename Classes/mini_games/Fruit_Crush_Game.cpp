/*
 * Runs the fruit-cutting game, whose levels follow each other within one scene. The game is the
 * thrower's Cutter: a touch creates the trail, blade() reports the finger while the trail exists,
 * and the thrower calls back for each cut. Those callbacks count cuts and bombs, and update()
 * compares the cuts with the level's target. Once stopPlay() has set isOver_, later cuts no longer
 * count. View_Start() leads from the instructions, or straight from set-up, into the countdown and
 * the first throws.
 */
#include "mini_games/Fruit_Crush_Game.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

constexpr GamePlan kPlan{
    .className = "Fruit_Crush_Game",
    .game = GameNumber::Fruit,
    .screen = ScreenId::FruitGame,
    .number = ScreenNumber::FruitGame,
    .secondsPerLevel = 15,
    .background = "fruitview_backgrounds.png",
    .backgroundStretch = 1.5F,
    .instructions = {.picture = "bg_i52.png",
                     .shortScreenPicture = "fruitcrush_strtscrn.png",
                     .z = 150,
                     .titlePicture = "Zazez Ezertitle.png",
                     .titlePictureAt = {383, 823},
                     .title = "Zazez Ezer",
                     .voice = "Cut all the fruits.mp3",
                     .voiceSeconds = 1.8F},
    .timeBar = {{435, 935 + kTallScreenOffset}, 100},
    .closeButton = {{671, 947 + kTallScreenOffset}, 0},
    .onSkip = {.swells = false},
};

constexpr int kFinalLevel = 30;
constexpr int kTrailZ = 500;

/// Some come twice, and once she says nothing.
constexpr std::array kPraise{
    "Be careful with the bomb.mp3",
    "Don't cut the Bomb.mp3",
    "",
    "So Clever.mp3",
    "Mind Blowing.mp3",
    "Lovely.mp3",
    "Great.mp3",
    "Good Job.mp3",
    "Well Done.mp3",
    "Lovely.mp3",
    "Great.mp3",
    "Good Job.mp3",
    "Well Done.mp3",
};

// Levels that are not listed need 18 cuts, so 3 to 10 do, and so does the final one.
int cutsToWin(int level) {
    switch (level) {
        case 1:
            return 5;
        case 11:
        case 21:
            return 12;
        case 2:
        case 22:
            return 16;
        default:
            return 18;
    }
}

// Swells by a twentieth, shakes, and settles back in about 1.5 seconds. Each pair of moves cancels
// out, so the node ends where it began. With isIphone5 its resting height scale is 1.3, not 1, and
// both scalings must keep to that.
ActionPtr quake() {
    return sequence(scaleTo(0.2F, 1.05F, isIphone5 ? 1.35F : 1.05F), delay(0.2F),
                    repeat(9, moveBy(0.05F, {-10, -10}), moveBy(0.05F, {10, 10})),
                    scaleTo(0.2F, 1, isIphone5 ? 1.3F : 1));
}

}  // namespace

Fruit_Crush_Game::Fruit_Crush_Game() : GameShell(kPlan, number_count) {}

// Set-up, and the way into the first level

void Fruit_Crush_Game::prepare() {
    // Each game begins at the first level, whatever the counter held before.
    level = 1;
    WhichPlay = number(plan.game);
    // A lock that the last screen set in its final moment would never be lifted.
    Touch_Enable();
}

void Fruit_Crush_Game::Create_PlayArea() {
    createSprite(*instructions, "Common_Indication_Hand.png", {130, 484}, plan.instructions.z)->setRotation(45);
    introduce();
    addCounters();
    thrower_ = addChild(make<FruitThrower>(*this, static_cast<Cutter&>(*this)));
    // Each new level locks the input for a moment. A finger lifted just then must not go on cutting.
    touchListener().forgotten = [this] { liftFinger(); };
}

void Fruit_Crush_Game::introduce() {
    if (takeInstructionsTurn()) {
        instructions->runAction(sequence(InstructionScreen::visit(), delay(1), call([this] { View_Start(); })));
        // The voice runs on the gate rather than on the instructions, so that
        // onInstructionsSkipped() can silence a line still waiting by stopping the gate's actions.
        gate->runAction(sequence(delay(1), instructions->voice()));
        keepBusy(*gate, 9.5F);
    } else {
        scheduleOnce(&Fruit_Crush_Game::View_Start, 0);
        keepBusy(*gate, 5.5F);
    }
}

void Fruit_Crush_Game::addCounters() {
    createSprite(*this, "fruitview_NO.png", {151, 946 + kTallScreenOffset});
    countLabel_ = addChild(make<Label>("", "ahronbd_0.ttf", 50));
    countLabel_->setPosition({147, 945 + kTallScreenOffset});
    countLabel_->setTextColor(kBlack);
    showCuts(0);

    // The markers run from right to left, at x 200, 140 and so on, so the rightmost heart is the
    // first to go.
    Vec2 place{200, 870 + kTallScreenOffset};
    for (Ptr<Sprite>& marker : lifeMarkers_) {
        marker = createSprite(*this, "fruitview_heart_progress.png", place);
        place.x -= 60;
    }
}

void Fruit_Crush_Game::onInstructionsSkipped() {
    gate->stopAllActions();
    // Stopping the actions also ended the old busy time, so a new one is set. The fruits start 1 +
    // 2.8 = 3.8 seconds from now, just before it is over.
    keepBusy(*gate, 4);
    scheduleOnce(&Fruit_Crush_Game::View_Start, 1);
}

void Fruit_Crush_Game::View_Start() {
    // The numbers take 0.3 + 4 * (0.25 + 0.55) = 3.5 seconds, the same as the veil. The fruits
    // start at 2.8, when the fourth picture is popping up.
    countDown({.wait = 0.3F, .hold = 0.55F, .veilWait = 0, .veilSeconds = 3.5F});
    CreateProgressTimer();
    scheduleOnce(&Fruit_Crush_Game::Fruits_Start, 2.8F);
    scheduleOnce(&Fruit_Crush_Game::Start_Vocal, 3.9F);
}

void Fruit_Crush_Game::Fruits_Start() {
    thrower_->start();
    startClock(1);
}

void Fruit_Crush_Game::Start_Vocal() {
    voice_.sayOver("Saw your cutting Skills.mp3");
}

// The finger

void Fruit_Crush_Game::touchPlayArea(const Touch& /*touch*/) {
    // The trail is also the sign that a finger is down: blade() gives a position only while it
    // exists.
    trail_ = addChild(make<MotionStreak>(0.25F, 0, 10, kWhite, "streak_image.png"), kTrailZ);
}

void Fruit_Crush_Game::onTouchesMoved(const Touch& /*touch*/) {
    if (trail_ && !isTryPopupOpen && !gate->isBusy()) trail_->setPosition(Touch_Point);
}

void Fruit_Crush_Game::onTouchesEnded(const Touch& /*touch*/) {
    liftFinger();
}

// Can be called with no trail, since both the end of a touch and a forgotten touch lead here.
void Fruit_Crush_Game::liftFinger() {
    if (trail_) trail_->removeFromParent();
    trail_ = nullptr;
}

std::optional<Vec2> Fruit_Crush_Game::blade() const {
    return trail_ ? std::optional(Touch_Point) : std::nullopt;
}

// Cuts

void Fruit_Crush_Game::onFruitCut() {
    praise();
    countCut();
}

void Fruit_Crush_Game::praise() {
    if (narrator->isBusy()) return;
    // Keeps her quiet for 5 to 10 seconds, so a quick run of cuts brings one remark, not one for
    // each.
    keepBusy(*narrator, static_cast<float>(randomBetween(5, 10)));
    voice_.sayOver(randomOf(kPraise));
}

void Fruit_Crush_Game::countCut() {
    // What is still in the air when the game is over can be cut, but changes neither the score nor the lives.
    if (!isOver_) showCuts(++cuts_);
}

void Fruit_Crush_Game::onBombCut() {
    // The screen shakes for any bomb, even after the end; the lives below change only during play.
    gate->runAction(quake());
    if (isOver_) return;
    ++bombsCut_;
    showLives();
    if (bombsCut_ < kLives) return;
    stopPlay();
    hush();
    // The wait lets the last blast be seen before the player is asked to try again.
    scheduleOnce(&Fruit_Crush_Game::Try_Again_Called, 1);
}

void Fruit_Crush_Game::showCuts(int cuts) {
    countLabel_->setText(getFormatedString("%d/%d", cuts, cutsToWin(level)));
}

void Fruit_Crush_Game::showLives() {
    for (int life = 0; life < kLives; ++life) {
        // After two bombs markers 0 and 1 are hidden and the rest stay.
        lifeMarkers_.at(life)->setVisible(life >= bombsCut_);
    }
}

// Levels and ends

void Fruit_Crush_Game::update(float seconds) {
    // Tested before the shell's own update, so a target met while time is left counts as a win
    // first. Several fruits may be cut within one step, so the count can pass the target.
    if (hasTimeLeft() && cuts_ >= cutsToWin(level)) winLevel();
    GameShell::update(seconds);
}

void Fruit_Crush_Game::winLevel() {
    logDebug(getFormatedString("%d level", level));
    logDebug(getFormatedString("number=%d", cuts_));
    if (level == kFinalLevel) {
        // Shows exactly the target, such as 18/18, even if the last step brought more cuts.
        showCuts(cutsToWin(level));
        stopPlay();
        return winGame();
    }
    // The level goes up first, because the record, the new target on the label and the level sign
    // depend on it. Cuts beyond the old target are not carried over, and the lives are full again.
    // The thrower is not stopped, so fruits keep coming.
    ++level;
    offerRecord(plan.game, level);
    cuts_ = bombsCut_ = 0;
    showCuts(cuts_);
    showLives();
    Touch_Method(0.5F);
    startClock(0.5F);
    popLevelLabel();
}

void Fruit_Crush_Game::loseLevel() {
    logDebug("done");
    GameShell::loseLevel();
}

// Any popup ends the round for good, as stopPlay() sets isOver_ and nothing here clears it. That
// is why resumeLevel() loads the screen anew.
void Fruit_Crush_Game::openPopup(PopupForm form, int zOrder, int tag) {
    stopPlay();
    GameShell::openPopup(form, zOrder, tag);
    hush();
}

void Fruit_Crush_Game::resumeLevel() {
    fadeToScreen(plan.screen);
}

void Fruit_Crush_Game::stopPlay() {
    isOver_ = true;
    thrower_->stop();
    stopClock();
}

void Fruit_Crush_Game::hush() {
    // The opening line is planned 3.9 seconds after View_Start() and may still be pending; left
    // alone, it would be spoken over the popup.
    unschedule(&Fruit_Crush_Game::Start_Vocal);
    narrator->stopAllActions();
    voice_.stop();
}

}  // namespace dandrelle
