/*
 * Slides a question over the screen and turns a tap on its buttons into a change of screen, a
 * resumed game or a plain close. The form chooses the picture, the title, the buttons and the
 * exits. `takeAnswer` matches the tap to a button, and `answer` schedules the exit, which runs
 * half a second later. The backdrop's busy time holds off taps during the entrance and after an
 * answer. `standAside` gives up the flag and the tag by which the screen beneath knows the
 * question.
 */
#include "room/TryAgain_Popup.h"

#include <array>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Progress.h"
#include "core/Screens.h"
#include "core/Sounds.h"
#include "core/Texts.h"
#include "core/TimedActions.h"
#include "engine_additions/LabelFitting.h"

namespace dandrelle {

namespace {

/// A picture in English, a sentence in the other languages.
struct Question {
    std::string_view picture;
    Vec2 pictureAt;
    std::string_view sentence;
    float fontSize;
    Vec2 sentenceAt;
    float width;
    std::string_view voice;
    float voiceSeconds;
};

/// By form. The go-to-bed form has none.
constexpr std::array<Question, 3> kQuestions{{
    {"Play Again_img.png", {413, 671}, "Play Again?", 200, {420, 680}, 400, "Play Again.mp3", 1.22F},
    {"Congratulations_img.png", {413, 602}, "Congratulation!", 300, {385, 615}, 520, "congratulations.mp3", 1.85F},
    {"Do Yoy Want To Quit_img.png",
     {413, 671},
     "Do you want to quit?",
     300,
     {410, 675},
     520,
     "do you want to quit.mp3",
     1.36F},
}};

constexpr const char* kCross = "playagain_button0.png";
constexpr float kSlideSeconds = 0.4F;

void addBedtimeNote(Node& panel) {
    const auto note = createHeadline(panel, sentenceWithName("%s is tired help her go to bed", reloadBabyName()),
                                     {425, 568}, 80, 520, 0);
    note->setBox({300, 100});
    note->setOutline(kHeadlineOutline, 3);
}

void addThanks(Sprite& button) {
    const auto label = button.addChild(make<Label>(ZuqMultiLanguageString("Thanks"), kRoundedFont, 40));
    label->setPosition(button.size().centre());
    label->setTextColor({254, 252, 133});
    wrapText(*label, 170);
    label->setOutline({0, 255, 0}, 4);
}

}  // namespace

Ptr<TryAgain_Popup> TryAgain_Popup::open(Node& screen, PopupForm form, int zOrder, int tag) {
    // `create` takes no form, so the global has to be set before it runs `init`.
    viewstatus = form;
    return screen.addChild(create(), zOrder, tag);
}

bool TryAgain_Popup::init() {
    // Keeps its own copy, as the next popup to open overwrites the global while this one may still
    // be leaving.
    form_ = viewstatus;
    openFlag_ = ModalFlag::raiseOn(*this, isTryPopupOpen);
    announce();
    backdrop_ = createSprite(*this, "Complete_PopupBg.png", kScreenCentre);
    backdrop_->setScale(1.3F, 2);
    // This outlasts the 0.4 second slide. The buttons' boxes are in the panel's coordinates, which
    // match the touch point only once the panel rests at 0, 0.
    keepBusy(*backdrop_, 1);
    Create_PlayArea();
    startListening();
    return true;
}

void TryAgain_Popup::Create_PlayArea() {
    panel_ = addChild(make<Layer>());
    // The panel starts one design width to the right, out of view, and slides to 0, 0.
    panel_->setPosition({kDesignSize.width, 0});
    panel_->runAction(easeBackOut(moveTo(kSlideSeconds, {0, 0})));
    runAction(FxSoundAction::create("pop up Window open.mp3", 0.39F));

    createSprite(*panel_, getFormatedString("congrates_bg%d.png", number(form_)), {402, 589});
    form_ == PopupForm::GoToBed ? addBedtimeNote(*panel_) : addTitle();
    addButtons();
}

void TryAgain_Popup::addTitle() {
    // `at` throws for a form without an entry, so `Create_PlayArea` must keep the go-to-bed form
    // away from here.
    const Question& question = kQuestions.at(number(form_));
    // The voice waits until the panel has arrived.
    runAction(sequence(delay(kSlideSeconds), FxSoundAction::create(question.voice, question.voiceSeconds)));
    if (isEnglish()) {
        createSprite(*panel_, question.picture, question.pictureAt);
    } else {
        createHeadline(*panel_, ZuqMultiLanguageString(question.sentence), question.sentenceAt, question.fontSize,
                       question.width, 0);
    }
}

void TryAgain_Popup::addButtons() {
    // Buttons that a form does not use stay null, and `takeAnswer` relies on that. The second
    // button exists in every form, but its meaning changes: no, thanks or ok.
    switch (form_) {
        case PopupForm::PlayAgain:
        case PopupForm::Quit:
            yesButton_ = createSprite(*panel_, "playagain_button1.png", {531, 505});
            secondButton_ = createSprite(*panel_, kCross, {280, 505});
            break;
        case PopupForm::Congratulation:
            secondButton_ = createSprite(*panel_, "thanks-button.png", {410, 430});
            addThanks(*secondButton_);
            break;
        case PopupForm::GoToBed:
            secondButton_ = createSprite(*panel_, "ok.png", {392, 486});
            closeCross_ = createSprite(*panel_, kCross, {205, 650});
            closeCross_->setScale(0.3F);
            break;
    }
}

bool TryAgain_Popup::onTouchesBegan(const Touch& /*touch*/) {
    // From the answer on, the screen beneath gets no touch: its flag may already say that it is free again.
    const bool answered = !backdrop_->isBusy() && takeAnswer();
    if (answered) touchListener().swallows = true;
    return true;
}

bool TryAgain_Popup::takeAnswer() {
    const auto isTouched = [this](const Ptr<Sprite>& button) {
        return button && button->boundingBox().contains(Touch_Point);
    };
    // Yes and no swap exits with the question. Yes leaves for the hub when quitting but restarts
    // when playing again; the cross does the opposite. Thanks goes to the hub as well.
    const bool quitting = form_ == PopupForm::Quit;

    if (isTouched(yesButton_)) {
        answer(*yesButton_, quitting ? &TryAgain_Popup::BackToHome : &TryAgain_Popup::Replace_Screen);
    } else if (isTouched(secondButton_) && form_ == PopupForm::GoToBed) {
        answer(*secondButton_, &TryAgain_Popup::Sleep_Redirect);
    } else if (isTouched(secondButton_)) {
        answer(*secondButton_, quitting ? &TryAgain_Popup::Replace_Screen : &TryAgain_Popup::BackToHome);
    } else if (isTouched(closeCross_)) {
        TapSound();
        removeFromParent();
    } else {
        return false;
    }
    return true;
}

void TryAgain_Popup::answer(Sprite& button, void (TryAgain_Popup::*exit)()) {
    TapSound();
    TapEffect(button);
    // Three seconds outlast the half second before the exit, so a second tap cannot schedule
    // another one.
    keepBusy(*backdrop_, 3);
    // `Replace_Screen` stands aside by itself when it runs. Until then the question still counts
    // as open, so a game that is about to go on stays held for that half second.
    if (exit != &TryAgain_Popup::Replace_Screen) standAside();
    scheduleOnce(exit, 0.5F);
}

void TryAgain_Popup::standAside() {
    openFlag_->lower();
    // A game finds its open question by the tag, and may ask a new one before this one has gone.
    setTag(kNoTag);
}

void TryAgain_Popup::Replace_Screen() {
    standAside();
    // The fruit game is tested before the quit form, so it starts over even when the player
    // declines to quit. In the other games that answer resumes the level.
    if (RunningPhase == ScreenNumber::FruitGame) {
        number_count = 1;
        fadeToScreen(ScreenId::FruitGame);
    } else if (form_ == PopupForm::Quit) {
        resumeGame();
    } else if (RunningPhase == ScreenNumber::HappyFaceGame) {
        happyPhaseNO = 1;
        fadeToScreen(ScreenId::HappyFaceGame);
    } else if (RunningPhase == ScreenNumber::MemoryGame) {
        MemoryLevel = 1;
        fadeToScreen(ScreenId::MemoryGame);
    }
}

void TryAgain_Popup::resumeGame() {
    // A parent that cannot resume is passed over, and the popup still slides away.
    if (auto* game = dynamic_cast<ResumableGame*>(parent())) game->resumeLevel();
    // Undoes the swallowing set by the answer, so the game gets its touches back while the panel
    // is still sliding out. The backdrop vanishes at once.
    touchListener().swallows = false;
    backdrop_->setScale(0);
    panel_->runAction(sequence(easeBackOut(moveTo(kSlideSeconds, {1500, 0})), call([this] { removeFromParent(); })));
}

void TryAgain_Popup::BackToHome() {
    fadeToScreen(ScreenId::MiniGameHub);
}

void TryAgain_Popup::Sleep_Redirect() {
    fadeToScreen(selectRoom(RoomNumber::Bedroom));
}

}  // namespace dandrelle
