/*
 * Shows a game's instruction picture and moves it in and out of the window. The title and the skip
 * button are children of the picture and travel with it, so the button comes within reach when the
 * picture slides in. visit and voice merely build actions, which the caller has to run.
 */
#include "mini_games/InstructionScreen.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TimedActions.h"
#include "engine_additions/LabelFitting.h"
#include "mini_games/Games.h"

namespace dandrelle {

namespace {

const Vec2 kWaitingPlace = kScreenCentre + kOffToTheRight;
constexpr Vec2 kSkipButtonPlace{70, 2 * (kTallScreenOffset + 475)};
constexpr Vec2 kTitleLabelPlace{430, 2 * (kTallScreenOffset + 450)};

}  // namespace

InstructionScreen::InstructionScreen(const Plan& plan)
    : Sprite(std::string(isIphone5 ? plan.picture : plan.shortScreenPicture)), plan_(plan) {}

bool InstructionScreen::init() {
    setPosition(kWaitingPlace);
    skipButton_ = createSprite(*this, kCloseButtonPicture, kSkipButtonPlace, plan_.z);
    if (isEnglish()) {
        createSprite(*this, plan_.titlePicture, plan_.titlePictureAt, plan_.z);
    } else {
        addTitleLabel();
    }
    return true;
}

void InstructionScreen::addTitleLabel() {
    const auto label = createLabelSystem(*this, std::string(plan_.title), kRoundedFont, kTitleLabelPlace,
                                         plan_.titleSize, kLetteringYellow);
    label->setBox(plan_.titleBox);
    // The box has to be set before this, since its width decides the line breaks and with them the
    // height to be fitted.
    fitTextHeight(*label, plan_.titleBox.height);
    label->setOutline(kLetteringOutline, 4);
    if (plan_.titleHasShadow) label->setShadow(kBlack, {2, -2});
}

ActionPtr InstructionScreen::visit(ActionPtr onArrival) {
    // The sway goes 10 to the right and back, twice in two seconds, so it ends where it began.
    return sequence(delay(1), slideIn(kScreenCentre), std::move(onArrival), delay(0.5F),
                    repeat(2, moveBy(0.5F, {10, 0}), moveBy(0.5F, {-10, 0})), slideOut(kWaitingPlace));
}

ActionPtr InstructionScreen::voice() const {
    return FxSoundAction::create(plan_.voice, plan_.voiceSeconds);
}

void InstructionScreen::dismiss() {
    // A running visit would go on moving the picture. An onArrival that has not been reached is
    // dropped with it, so the caller must carry on by itself, as GameShell does with
    // onInstructionsSkipped.
    stopAllActions();
    runAction(slideOut(position() + kOffToTheRight));
}

}  // namespace dandrelle
