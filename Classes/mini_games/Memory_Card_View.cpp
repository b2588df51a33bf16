/*
 * Plays a game of pairs: taps turn up two cards, which stay up if they belong together and are
 * covered again if not. onTouchesEnded picks a card, turnUp adds it to turned_, and the second
 * card leads to keepPair or rejectPair. The opacity of a card's picture doubles as its state:
 * kLatched means turned up, and such a card is not picked again. When enough pairs are found,
 * winLevel raises the shared level counter and moves on.
 */
#include "mini_games/Memory_Card_View.h"

#include <algorithm>
#include <numeric>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Sounds.h"

namespace dandrelle {

namespace {

constexpr GamePlan::Feedback kPlainClick{.sound = "tap button.mp3", .swells = false};

constexpr GamePlan kPlan{
    .className = "Memory_Card_View",
    .game = GameNumber::Memory,
    .screen = ScreenId::MemoryGame,
    .number = ScreenNumber::MemoryGame,
    .secondsPerLevel = 25,
    .background = "Memory_Card_Backgrounds.png",
    .instructions = {.picture = "Memory_Card_Hint_i5.png",
                     .shortScreenPicture = "Memory_Card_Hint.png",
                     .z = 100,
                     .titlePicture = "Memory_CardText.png",
                     .titlePictureAt = {400, 850},
                     .title = "Memory Card",
                     .titleSize = 100,
                     .titleBox = {400, 300},
                     .titleHasShadow = false,
                     .voice = "Let's play the Memory game.mp3",
                     .voiceSeconds = 2.27F},
    .timeBar = {{375, 970}, 50},
    .closeButton = {{719, 983 + kTallScreenOffset / 2}, 50},
    .onSkip = kPlainClick,
    .onClose = kPlainClick,
    .popupZ = 500,
};

// clang-format off
const std::vector<CardLayout> kLayouts{
    {1, 1,    {{238, 586}, {542, 586},
               {238, 295}, {542, 295}}},
    {2, 1,    {{142, 586}, {393, 586}, {638, 586},
               {142, 322}, {393, 322}, {638, 322}}},
    {4, 0.8F, {{142, 700}, {393, 700}, {638, 700},
               {142, 480},             {638, 480},
               {142, 260}, {393, 260}, {638, 260}}},
    {6, 0.7F, {{142, 700}, {393, 700}, {638, 700},
               {142, 530},             {638, 530},
               {142, 360},             {638, 360},
               {142, 190}, {393, 190}, {638, 190}}},
    {8, 0.7F, {{142, 700}, {393, 700}, {638, 700},
               {142, 530}, {393, 530}, {638, 530},
               {142, 360}, {393, 360}, {638, 360},
               {142, 190}, {393, 190}, {638, 190}}},
};
// clang-format on

constexpr int kPictures = 20;
constexpr float kHalfFlip = 0.2F;
/// The opacity of a cover that has been put away.
constexpr int kMatched = 250;
// About 58 days.
constexpr float kForTheRestOfTheScene = 5'000'000;

constexpr std::array kPraise{"Cool.mp3", "Fantastic.mp3", "Lovely.mp3", "Well Done.mp3", "That's Fabulous.mp3"};

// Cards 0 and 1 make pair 0, cards 6 and 7 make pair 3.
int pairOf(int cardIndex) {
    return cardIndex / 2;
}

int pairsToFind(int level) {
    // Levels above kMemoryLevels use the entry of that level, so the game can go on without a last
    // level. An entry must not exceed the number of pairs dealt, or the level could not be won.
    return ChangeMemory.at(std::min(level, kMemoryLevels));
}

}  // namespace

Memory_Card_View::Memory_Card_View() : CardGame(kPlan, MemoryLevel, kLayouts, Countdown::kUsualStretch) {}

// Set-up

void Memory_Card_View::prepare() {
    announce();
    scheduleOnce(&Memory_Card_View::Start_Vocal, 1);
}

void Memory_Card_View::Start_Vocal() {
    audio().playMusic("level screen.mp3", /*loop=*/true);
}

void Memory_Card_View::CreateLevel(const std::vector<Ptr<Sprite>>& slots) {
    std::array<int, kPictures> pictures{};
    std::iota(pictures.begin(), pictures.end(), 0);
    // The pairs take their pictures from the front of the shuffled list, so no two pairs share
    // one: 12 cards use 6 of the 20. More than 40 cards would make at() throw.
    shuffle(pictures);

    for (int index = 0; index < std::ssize(slots); ++index) {
        Sprite& slot = *slots[index];
        // Partners are neighbours in this list, so the order of the slots passed in is what parts
        // them on the screen.
        cards_.push_back({
            .slot = slots[index],
            .cover = createSprite(slot, "Memory_Card_UpperBox.png", slot.size().centre(), 3),
            .picture = addPicture(slot, getFormatedString("Memory_Card_Object_%d.png", pictures.at(pairOf(index)))),
        });
    }
}

// A turn

void Memory_Card_View::onTouchesEnded(const Touch& touch) {
    // The close button answers when the finger goes down, so the popup may be open by the time the
    // finger is lifted; that must not turn a card.
    if (isTryPopupOpen || gate->isBusy()) return;
    const auto card = std::ranges::find_if(cards_, [&](const Card& candidate) {
        return candidate.picture->opacity() != kLatched && candidate.picture->isHit(touch.location);
    });
    if (card == cards_.end()) return;

    turnUp(static_cast<int>(card - cards_.begin()));
    if (turned_.size() == 2) pairOf(turned_[0]) == pairOf(turned_[1]) ? keepPair() : rejectPair();
}

void Memory_Card_View::turnUp(int index) {
    const Card& card = cards_[index];
    Tap_Sound();
    // The slot narrows to nothing and widens again, 0.4 seconds in all.
    card.slot->runAction(sequence(scaleTo(kHalfFlip, 0, cardScale()), scaleTo(kHalfFlip, cardScale())));
    card.cover->runAction(scaleTo(kHalfFlip, 0, 1));
    card.cover->setOpacity(0);
    // Latched at once and not after the flip, so that a quick second tap cannot pair the card with
    // itself. A kept pair stays latched.
    card.picture->setOpacity(kLatched);
    logCover("", index);
    turned_.push_back(index);
}

void Memory_Card_View::keepPair() {
    for (const int index : turned_) {
        logCover("------", index);
        cards_[index].cover->setOpacity(kMatched);
        cards_[index].cover->setVisible(false);
    }
    turned_.clear();
    // The number of pairs is looked up before winLevel raises the level.
    if (++pairsFound_ == pairsToFind(level)) winLevel();
}

void Memory_Card_View::rejectPair() {
    logCover("before    close------", turned_.back());
    playSound("wrong  tap.mp3");
    // Both cards stay in turned_ until CloseHiddenBox runs after 0.3 seconds. A card turned up in
    // between would be the third, while onTouchesEnded compares at exactly two, so the lock has to
    // last longer than that wait.
    SetTouchWithDuration(0.5F);
    scheduleOnce(&Memory_Card_View::CloseHiddenBox, 0.3F);
}

void Memory_Card_View::CloseHiddenBox() {
    for (int index = 0; index < std::ssize(cards_); ++index) {
        logCover("close------", index);
    }
    for (const int index : turned_) {
        const Card& card = cards_[index];
        // Takes the latch off, so the card can be picked again.
        card.picture->setOpacity(kOpaque);
        card.cover->setOpacity(kOpaque);
        card.cover->runAction(scaleTo(kHalfFlip, 1));
        // The second card's flip takes 0.4 seconds and is still widening the slot after 0.3. It is
        // cut off here so that it does not work against the new action, which opens the slot again
        // from zero width with the cover back on.
        card.slot->stopAllActions();
        card.slot->setScale(0, cardScale());
        card.slot->runAction(scaleTo(kHalfFlip, cardScale()));
    }
    turned_.clear();
}

void Memory_Card_View::logCover(std::string_view prefix, int index) const {
    logDebug(std::string(prefix) + getFormatedString("UpperBox[%d]==%d", index, cards_[index].cover->opacity()));
}

// Winning and losing

void Memory_Card_View::winLevel() {
    Appriciation();
    ++level;
    // Offered after the counter has gone up, unlike in HappyFaceFound: winning level 4 offers 5.
    offerRecord(plan.game, level);
    // For five seconds no card can be turned, and the close button and the back key do not answer.
    keepBusy(*gate, 5);
    goToNextLevel();
}

void Memory_Card_View::Appriciation() {
    playSound(randomOf(kPraise));
}

void Memory_Card_View::loseLevel() {
    // From here on no card turns, and neither the close button nor the back key answers, so the
    // popup is left to lead on.
    keepBusy(*gate, kForTheRestOfTheScene);
    offerAnotherGame();
}

}  // namespace dandrelle
