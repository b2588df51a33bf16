/*
 * Keeps the games' records in the save, and makes the name keys, level texts and panel slides that
 * the games share.
 */
#include "mini_games/Games.h"

#include "core/Format.h"
#include "core/Keys.h"
#include "core/TimedActions.h"

namespace dandrelle {

namespace {

constexpr float kSlideSeconds = 0.5F;

keys::Key recordKeyOf(GameNumber game) {
    if (game == GameNumber::HappyFace) return keys::kHappyFaceRecord;
    return game == GameNumber::Memory ? keys::kMemoryRecord : keys::kFruitRecord;
}

}  // namespace

int recordOf(GameNumber game) {
    // Only a damaged save holds more, and nobody could ever beat it.
    constexpr int kHighestRecord = 999;
    const int stored = store().getInt(recordKeyOf(game));
    // A value outside 1 to 999 reads as 0, so offerRecord can replace it: a stored 1200 gives way
    // to an offered 5.
    return stored > 0 && stored <= kHighestRecord ? stored : 0;
}

void offerRecord(GameNumber game, int level) {
    // An equal level writes nothing.
    if (level > recordOf(game)) store().setInt(recordKeyOf(game), level);
}

std::string nameKeyOf(GameNumber game) {
    return getFormatedString(keys::kUserName, number(game));
}

std::string levelText(int level) {
    return getFormatedString("Level %d", level);
}

ActionPtr slideIn(Vec2 to) {
    // The move and the sound start together, not one after the other.
    return spawn(moveTo(kSlideSeconds, to), FxSoundAction::create("pop up Window open.mp3", 0.39F));
}

ActionPtr slideOut(Vec2 to) {
    return spawn(moveTo(kSlideSeconds, to), FxSoundAction::create("pop up Window close.mp3", 0.57F));
}

}  // namespace dandrelle
