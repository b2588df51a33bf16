/*
 * Sets up a card level and leads into play. Create_PlayArea() holds the gate, makes the clock and
 * deals the cards; level 1 then goes through introduce() and a countdown, while later levels call
 * StartView() at once. StartView() opens the gate and starts the clock. A won level ends in
 * Transfer(), which loads the screen again.
 */
#include "mini_games/CardGame.h"

#include <algorithm>

#include "core/Drawing.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

constexpr float kInstructionSeconds = 7.27F;
constexpr float kShortWait = 1;
constexpr float kCountdownSeconds = 2.8F;
constexpr float kPlayAfterSkip = 4.55F;
/// Longer than any way into the first level. The start of play opens the gate.
constexpr float kGateSeconds = 10.57F;

// Finds the first layout that begins after the level and steps back one. With layouts from levels
// 1, 5 and 9, level 6 finds 9 and gets 5. The first layout must begin at level 1 or lower, or
// there is nothing to step back to. The result refers into the list, which must therefore outlive
// the game.
const CardLayout& layoutFor(int level, const std::vector<CardLayout>& layouts) {
    return *std::prev(std::ranges::upper_bound(layouts, std::max(level, 1), {}, &CardLayout::fromLevel));
}

}  // namespace

CardGame::CardGame(const GamePlan& gamePlan, int& levelCounter, const std::vector<CardLayout>& layouts,
                   float veilStretch)
    : GameShell(gamePlan, levelCounter), layout_(layoutFor(levelCounter, layouts)), veilStretch_(veilStretch) {}

void CardGame::Create_PlayArea() {
    keepBusy(*gate, kGateSeconds);
    CreateProgressTimer();
    deal(addCards());
    level == 1 ? introduce() : StartView();
    Touch_Method(1);
}

void CardGame::introduce() {
    const bool instructs = takeInstructionsTurn();
    if (instructs) instructions->runAction(InstructionScreen::visit(instructions->voice()));
    const float wait = instructs ? kInstructionSeconds : kShortWait;
    countDownAfter(wait, instructs ? veilStretch_ : Countdown::kUsualStretch);
    // With instructions play starts after 7.27 + 2.8 = 10.07 seconds, otherwise after 3.8, both
    // within the 10.57 seconds of the gate.
    scheduleOnce(&CardGame::StartView, wait + kCountdownSeconds);
}

void CardGame::onInstructionsSkipped() {
    keepBusy(*gate, kPlayAfterSkip + 1);
    countDownAfter(kShortWait, veilStretch_);
    // The start planned by introduce() is dropped, or it could come on top of the earlier one.
    unschedule(&CardGame::StartView);
    scheduleOnce(&CardGame::StartView, kPlayAfterSkip);
}

void CardGame::countDownAfter(float wait, float veilStretch) {
    countDown({.wait = wait, .hold = 0.45F, .veilWait = wait, .veilSeconds = 2.83F, .veilStretch = veilStretch});
}

std::vector<Ptr<Sprite>> CardGame::addCards() {
    std::vector<Ptr<Sprite>> cards;
    for (const Vec2 place : layout_.places) {
        cards.push_back(createSprite(*this, "Memory_Card_DownBox.png", place, 3));
        cards.back()->setScale(layout_.scale);
    }
    // The sprites already lie in their places, so shuffling the list is what scatters the pictures
    // that deal() hands out in order.
    shuffle(cards);
    return cards;
}

Ptr<Sprite> CardGame::addPicture(Sprite& card, std::string_view picture) {
    return createSprite(card, picture, card.size().centre() + Vec2{0, 5}, 2);
}

void CardGame::StartView() {
    gate->stopAllActions();
    startClock(1);
}

void CardGame::goToNextLevel() {
    // Time must not run out in the half second before the change of screen.
    stopClock();
    popLevelLabel();
    scheduleOnce(&CardGame::Transfer, 0.5F);
}

void CardGame::Transfer() {
    switchToScreen(plan.screen);
}

}  // namespace dandrelle
