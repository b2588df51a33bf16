/*
 * Runs the frame that the games share, from set-up to the closing popup. init calls into the game
 * through prepare and Create_PlayArea; after that, update watches the time bar and hands a full
 * one to loseLevel. A touch is offered to the skip button first, then to the game's touchPlayArea,
 * then to the close button. A game reports its final win through winGame. The popups opened here
 * go through the virtual openPopup, so one override sees them all.
 */
#include "mini_games/GameShell.h"

#include <utility>

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Sounds.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr float kFull = 100;
/// Lets the taps that were meant for the level die away before a popup takes any.
constexpr float kEndLockSeconds = 1.5F;
constexpr int kLevelLabelZ = 100;
constexpr int kTopPopupZ = 1000;
constexpr int kConfettiZ = 9990;
constexpr int kCountdownZ = 10000;
constexpr int kQuitFormTag = 888;

}  // namespace

// Both are held by reference, so a game that raises `level` raises the global counter itself, and
// the level reached outlasts the scene.
GameShell::GameShell(const GamePlan& gamePlan, int& levelCounter)
    : ScreenLayer(gamePlan.className), plan(gamePlan), level(levelCounter) {}

// Set-up

bool GameShell::init() {
    prepare();
    RunningPhase = plan.number;
    store().setString(nameKeyOf(plan.game), UserName.at(number(plan.game)));

    instructions = addChild(make<InstructionScreen>(plan.instructions), plan.instructions.z);
    narrator = addChild(make<Node>());
    gate = createSprite(*this, plan.background, kScreenCentre);
    closeButton_ = createSprite(*this, kCloseButtonPicture, plan.closeButton.at, plan.closeButton.z);
    listenToTouches();
    // The level label does not exist yet at this point, so Create_PlayArea must not call
    // popLevelLabel directly, only from something that runs later.
    Create_PlayArea();
    addLevelLabel();

    scheduleOnce(&GameShell::EnabledKeyBack, 1);
    scaleYOnTallScreen(*this, kTallScreenSqueeze);
    scaleYOnTallScreen(*gate, plan.backgroundStretch);
    scheduleUpdate();
    return true;
}

void GameShell::addLevelLabel() {
    levelLabel_ = addChild(make<Label>(levelText(level), kRoundedFont, 100), kLevelLabelZ);
    levelLabel_->setPosition({384, 455});
    levelLabel_->setTextColor(kLetteringYellow);
    levelLabel_->setOutline(kLetteringOutline, 4);
    levelLabel_->setScale(0);
}

bool GameShell::takeInstructionsTurn() {
    return std::exchange(IsFirst, 1) == 0;
}

void GameShell::countDown(const Countdown::Timing& timing) {
    if (countdown_) countdown_->removeFromParent();
    countdown_ = addChild(make<Countdown>(timing), kCountdownZ);
    // Drops whatever the narrator was still doing, so that its busy time is that of this countdown
    // alone.
    narrator->stopAllActions();
    narrator->runAction(sequence(delay(timing.wait), FxSoundAction::create("3 2 1 Go.mp3", 3.96F), delay(0.3F)));
}

// The time bar

void GameShell::CreateProgressTimer() {
    const auto frame = createSprite(*this, "progress.png", plan.timeBar.at, plan.timeBar.z);
    timeBar_ = createGauge(*frame, "progress_bar.png", Gauge::Fill::FromLeft, frame->size().centre());
}

void GameShell::startClock(float wait) {
    timeBar_->stopAllActions();
    // An empty bar counts as time left, so the level cannot be lost during the wait. After it, a
    // plan of 25 seconds fills the bar by 4 percent a second.
    timeBar_->setPercent(0);
    timeBar_->runAction(sequence(delay(wait), progressFromTo(plan.secondsPerLevel, 0, kFull)));
}

void GameShell::stopClock() {
    unscheduleUpdate();
    timeBar_->stopAllActions();
}

bool GameShell::hasTimeLeft() const {
    return timeBar_ && timeBar_->percent() < kFull;
}

void GameShell::update(float /*seconds*/) {
    // hasTimeLeft is false without a bar too, so the bar is checked first; otherwise a level would
    // be lost before it has a clock.
    if (!timeBar_ || hasTimeLeft()) return;
    // Ends the updates first, so that a full bar loses the level once and not again on the next
    // frame.
    stopClock();
    loseLevel();
}

// Winning and losing

void GameShell::popLevelLabel() {
    levelLabel_->setText(levelText(level));
    levelLabel_->runAction(sequence(scaleTo(0.2F, 1), delay(0.5F), scaleTo(0.2F, 0)));
}

void GameShell::winGame() {
    stopClock();
    // The lock lasts half a second longer than the wait for the popup.
    Touch_Method(kEndLockSeconds);
    scheduleOnce(&GameShell::View_Complete, 1);
}

void GameShell::View_Complete() {
    openPopup(PopupForm::Congratulation, kTopPopupZ, kNoTag);
    playSound("PARTICLE.mp3");
    AddParticle(*this, "PhaseCompleteParticle.plist", {kScreenCentre.x, kDesignSize.height}, kConfettiZ);
}

void GameShell::loseLevel() {
    Touch_Method(kEndLockSeconds);
    offerAnotherGame();
}

void GameShell::offerAnotherGame() {
    openPopup(PopupForm::PlayAgain, plan.popupZ, kNoTag);
}

void GameShell::openPopup(PopupForm form, int zOrder, int tag) {
    TryAgain_Popup::open(*this, form, zOrder, tag);
}

// Buttons and the back key

bool GameShell::onTouchesBegan(const Touch& touch) {
    if (isTryPopupOpen) return true;
    if (instructions->skipButton().isHit(touch.location)) {
        answerTap(instructions->skipButton(), plan.onSkip);
        instructions->dismiss();
        onInstructionsSkipped();
    }
    touchPlayArea(touch);
    // Comes after the play area: a tap that has just made the gate busy there cannot bring up the
    // quit popup as well.
    if (!gate->isBusy() && closeButton_->isHit(touch.location)) {
        answerTap(*closeButton_, plan.onClose);
        askToQuit(plan.popupZ);
    }
    return true;
}

void GameShell::answerTap(Node& button, const GamePlan::Feedback& feedback) {
    playSound(feedback.sound);
    if (feedback.swells) TapEffect(button);
    if (feedback.lockSeconds > 0) Touch_Method(feedback.lockSeconds);
}

void GameShell::onBackKey() {
    if (gate->isBusy()) return;
    if (!isTryPopupOpen) {
        askToQuit(kTopPopupZ);
    } else if (viewstatus == PopupForm::Quit) {
        removeChildByTag(kQuitFormTag);
        resumeLevel();
    } else {
        fadeToScreen(ScreenId::MiniGameHub);
    }
}

void GameShell::askToQuit(int zOrder) {
    // A paused bar stands still, so update goes on finding time left while the player decides.
    timeBar_->pause();
    openPopup(PopupForm::Quit, zOrder, kQuitFormTag);
}

void GameShell::resumeLevel() {
    timeBar_->resume();
}

}  // namespace dandrelle
