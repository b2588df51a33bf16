/*
 * Builds the board of records outside the window and slides it in and out. Its texts are laid out
 * once, from a table with a row for each game; a game without a record shows just its title.
 * Is_boardpopup changes ahead of the movement, so the hub reacts to an opening or closing board
 * before it has moved.
 */
#include "mini_games/ScoreBoard.h"

#include <fmt/format.h>

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Sounds.h"
#include "core/Texts.h"
#include "engine_additions/LabelFitting.h"
#include "mini_games/Games.h"

namespace dandrelle {

namespace {

constexpr Color kInk{254, 252, 138};
constexpr Size kEntryBox{300, 200};
// The boxes reach beyond their rows. This much of them lies inside.
constexpr float kRoomForTitle = 120;
// An entry box centred on x 629 spans 479 to 779, so a name that starts at its left edge and wraps
// at 205 ends by 684.
constexpr float kRoomForName = 205;

/// A label stands at the centre of its box, and its text starts in the box's top left corner.
struct Row {
    GameNumber game;
    Vec2 pictureAt;
    std::string_view title;
    Vec2 titleAt;
    Size titleBox;
    Vec2 dateAt;
    Vec2 levelAt;
    Vec2 nameAt;
    // A row that names no ink of its own gets the common one; the last row overrides it.
    Color dateInk = kInk;
};

// clang-format off
constexpr std::array<Row, 3> kRows{{
    {GameNumber::HappyFace, {242, 610}, "Find the happy face", {260, 457}, {200, 400}, {610, 526}, {632, 579}, {629, 485}},
    {GameNumber::Memory,    {246, 381}, "Memory Card",         {255, 232}, {150, 400}, {610, 304}, {632, 360}, {629, 265}},
    {GameNumber::Fruit,     {238, 171}, "Zazez Ezer",          {255, 10},  {150, 400}, {610, 75},  {632, 133}, {629, 35},
     {254, 252, 87}},
}};
// clang-format on

Ptr<Label> addText(Node& board, std::string text, float fontSize, Vec2 centre, Size box) {
    // The label is returned so that callers can replace the ink or outline set here, or fit the
    // text afterwards.
    auto label = board.addChild(make<Label>(std::move(text), "Arial Black.ttf", fontSize), 1);
    label->setPosition(centre);
    label->setBox(box);
    label->setTextColor(kInk);
    label->setOutline(kLetteringOutline, 2);
    return label;
}

// The English titles are pictures with the game's number in the file name. Other languages get
// translated text, fitted to the height that lies inside the row.
void addTitle(Node& board, const Row& row) {
    if (isEnglish()) {
        createSprite(board, getFormatedString("minigame_titleimg%d.png", number(row.game)), row.pictureAt, 1);
    } else {
        fitTextHeight(*addText(board, ZuqMultiLanguageString(row.title), 40, row.titleAt, row.titleBox), kRoomForTitle);
    }
}

void addRecord(Node& board, const Row& row, const std::string& date) {
    const std::string name = store().getString(nameKeyOf(row.game));
    if (row.game == GameNumber::Memory) logDebug("2username1=" + name);
    const int level = recordOf(row.game);
    // Level 0 stands for no record, and the row then stays without date, level and name.
    if (level == 0) return;
    addText(board, date, 30, row.dateAt, kEntryBox)->setTextColor(row.dateInk);
    addText(board, levelText(level), 40, row.levelAt, kEntryBox);
    // The name starts without a box, is wrapped at 205, and only then gets the wider entry box
    // that places it like the other entries.
    const auto nameLabel = addText(board, setApart(name), 40, row.nameAt, /*box=*/{});
    wrapText(*nameLabel, kRoomForName);
    nameLabel->setBox(kEntryBox);
}

// The C time structure counts years from 1900 and months from 0, so tm_year 100 becomes 2000 and
// tm_mon 0 becomes 01.
std::string launchDate() {
    const int year = timeinfo.tm_year + 1900;
    const int month = timeinfo.tm_mon + 1;
    logDebug(fmt::format("year------->{:04}", year));
    logDebug(fmt::format("month------->{:02}", month));
    logDebug(fmt::format("day------->{:02}", timeinfo.tm_mday));
    return fmt::format("{:04}-{:02}-{:02}", year, month, timeinfo.tm_mday);
}

}  // namespace

bool ScoreBoard::init() {
    setPosition(kOffToTheRight);
    openFlag_ = addChild(make<ModalFlag>(Is_boardpopup));
    createSprite(*this, kVeilPicture, kScreenCentre, 1)->setScaleY(1.5F);
    createSprite(*this, "Highest Score  Popup.png", {387, 516}, 1);
    closeButton_ = createSprite(*this, kCloseButtonPicture, {113, 843}, 1);
    addText(*this, "Highest Score", 70, {422, 783}, {500, 100})->setOutline(kLetteringOutline, 4);

    const std::string date = launchDate();
    // Records are read only here, so one that changes while this board exists does not appear on
    // it.
    for (const Row& row : kRows) {
        addTitle(*this, row);
        addRecord(*this, row, date);
    }
    return true;
}

void ScoreBoard::open() {
    // Raised before the slide is queued, so the hub's thumbnails stop answering during the half
    // second of waiting.
    openFlag_->raise();
    slideSoon(slideIn({0, 0}));
}

void ScoreBoard::close() {
    openFlag_->lower();
    slideSoon(slideOut(kOffToTheRight));
}

void ScoreBoard::touch(const Touch& touch) {
    if (isBusy() || !closeButton_->isHit(touch.location)) return;
    TapSound();
    TapEffect(*closeButton_);
    close();
}

// If the board is closed 0.2 seconds after it was opened, the waiting slide in is dropped and only
// the slide out runs.
void ScoreBoard::slideSoon(ActionPtr slide) {
    // Two slides would add up, and could leave the open board outside the window.
    stopAllActions();
    runAction(sequence(delay(0.5F), std::move(slide)));
}

}  // namespace dandrelle
