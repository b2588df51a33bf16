/*
 * Deals faces onto cards, one of them happy, and ends the level when that one is tapped. addFace
 * gives card 0 the happy expression, PlayCardCreate keeps the faces in card order, and
 * touchPlayArea takes the first of them as the right answer, so these three must agree on the
 * order. A right tap raises the shared level counter and leads to the next level or the end of the
 * game; a wrong one makes the card wobble and leaves the level as it is.
 */
#include "mini_games/HappyFaceFound.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Sounds.h"

namespace dandrelle {

namespace {

constexpr GamePlan kPlan{
    .className = "HappyFaceFound",
    .game = GameNumber::HappyFace,
    .screen = ScreenId::HappyFaceGame,
    .number = ScreenNumber::HappyFaceGame,
    .secondsPerLevel = 10,
    .background = "findHappy_background.png",
    .instructions = {.picture = "findHappy_StartHint_i5.png",
                     .shortScreenPicture = "findHappy_StartHint.png",
                     .z = 150,
                     .titlePicture = "Find The Happy Face_helpimg.png",
                     .titlePictureAt = {383, 823},
                     .title = "Find the Happy Face",
                     .voice = "Find the happy face.mp3",
                     .voiceSeconds = 1.91F},
    .timeBar = {{416, 969}, 2},
    .closeButton = {{719, 983 + kTallScreenOffset / 2}, 2},
};

// clang-format off
const std::vector<CardLayout> kLayouts{
    {1, 1,     {{238, 671}, {542, 671},
                {238, 380}, {542, 380}}},
    {7, 1,     {{142, 646}, {393, 646}, {638, 646},
                {142, 382}, {393, 382}, {638, 382}}},
    {14, 1,    {{142, 740}, {393, 740}, {638, 740},
                {142, 510},             {638, 510},
                {142, 280}, {393, 280}, {638, 280}}},
    {22, 0.7F, {{142, 780}, {393, 780}, {638, 780},
                {142, 610},             {638, 610},
                {142, 440},             {638, 440},
                {142, 270}, {393, 270}, {638, 270}}},
    {30, 0.7F, {{142, 765}, {393, 765}, {638, 765},
                {142, 595}, {393, 595}, {638, 595},
                {142, 425}, {393, 425}, {638, 425},
                {142, 255}, {393, 255}, {638, 255}}},
    {40, 0.7F, {{110, 790}, {291, 790}, {472, 790}, {653, 790},
                {110, 605}, {291, 605}, {472, 605}, {653, 605},
                {110, 420}, {291, 420}, {472, 420}, {653, 420},
                {110, 235}, {291, 235}, {472, 235}, {653, 235}}},
};
// clang-format on

constexpr int kFinalLevel = 50;
/// The first levels show one character each, upright. After them the faces are mixed and turned.
constexpr std::array kEasyCharacters{3, 1, 5, 4, 2};
/// Before this level no expression comes twice.
constexpr int kRandomExpressionsFrom = 7;
constexpr int kCharacters = 5;
constexpr int kHappy = 1;
constexpr int kExpressions = 5;
constexpr std::array kTurns{0.F, 90.F, 180.F, 270.F};

constexpr std::array kPraise{"Excellent.mp3", "Good Job.mp3",  "Great.mp3", "Mind Blowing.mp3", "Nice.mp3",
                             "Perfect.mp3",   "So Clever.mp3", "Wow.mp3",   "Superb.mp3"};

}  // namespace

HappyFaceFound::HappyFaceFound() : CardGame(kPlan, happyPhaseNO, kLayouts, /*veilStretch=*/1.5F) {}

void HappyFaceFound::prepare() {
    announce();
    WhichPlay = number(plan.game);
}

void HappyFaceFound::PlayCardCreate(const std::vector<Ptr<Sprite>>& cards) {
    for (int index = 0; index < std::ssize(cards); ++index) {
        // Nothing is shuffled here: where the happy face lies on the screen depends on the order
        // in which the cards are passed in.
        faces_.push_back(addFace(*cards[index], index));
    }
}

Ptr<Sprite> HappyFaceFound::addFace(Sprite& card, int index) const {
    const bool easy = level <= std::ssize(kEasyCharacters);
    // Level 6 lies between the two limits: its faces are already mixed and turned, but their
    // expressions still count up.
    const bool inOrder = index == 0 || level < kRandomExpressionsFrom;
    // Levels count from 1, so level 1 shows character 3 and level 3 shows character 5. A level of
    // 0 would make at() throw.
    const int character = easy ? kEasyCharacters.at(level - 1) : randomBetween(1, kCharacters);
    // Counting up gives the card with index 3 expression 4. It works only while there are no more
    // cards than expressions, since a sixth card would ask for expression 6 of 5. The random range
    // starts above kHappy, so no second happy face can turn up.
    const int expression = inOrder ? kHappy + index : randomBetween(kHappy + 1, kExpressions);

    auto face = addPicture(card, getFormatedString("character_%d_%d.png", character, expression));
    if (!easy) {
        face->setRotation(randomOf(kTurns));
        logDebug((index == 0 ? "if " : "else ") + face->picture());
    }
    return face;
}

void HappyFaceFound::touchPlayArea(const Touch& touch) {
    if (gate->isBusy()) return;
    for (const Ptr<Sprite>& face : faces_) {
        Node& card = *face->parent();
        if (card.isBusy() || !face->isHit(touch.location)) continue;
        // Holds back further taps on the faces, and the close button and back key with them, for
        // 0.8 seconds.
        keepBusy(*gate, 0.8F);
        face == faces_.front() ? winLevel() : wobble(card);
    }
}

void HappyFaceFound::winLevel() {
    playSound("common put sound.mp3");
    logDebug("level up");
    // Offered before the counter goes up, so the record is the level just won: winning level 4
    // offers 4.
    offerRecord(plan.game, level);
    ++level;
    Appreciation();
    // The counter has already gone up, so winning level 50 makes it 51 and ends the game.
    level > kFinalLevel ? winGame() : goToNextLevel();
}

void HappyFaceFound::wobble(Node& card) const {
    playSound("wrong tap.mp3");
    // Comes back to cardScale() and not to 1, because a layout may show its cards smaller.
    card.runAction(repeat(2, swell(0.2F, cardScale() + 0.1F, cardScale())));
    logDebug("level failed");
}

void HappyFaceFound::Appreciation() {
    // Keeps a praise from being spoken over the countdown; the win counts all the same.
    if (narrator->isBusy()) return;
    keepBusy(*narrator, static_cast<float>(randomBetween(3, 4)));
    playSound(randomOf(kPraise));
}

}  // namespace dandrelle
