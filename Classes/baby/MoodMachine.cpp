/*
 * Keeps the baby's animation queue filled. Start_Animation builds the mood list from the table and
 * the current wish, and run schedules a tick that adds moods only when nothing is queued, then
 * lets the voice follow her. The baby must be set through follow before either starts, because
 * both use her unchecked.
 */
#include "baby/MoodMachine.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

constexpr ByStage<std::string_view> kVoicePatterns{"%s.mp3", "baby_2_%s.mp3", "Girl_%s.mp3"};

/// A list that is shorter than the pick gives what it has.
AnimationNames pickFrom(const AnimationNames& moods, QueueRow::Pick pick) {
    // A random pick needs a list with something in it, which randomAnimation makes sure of. The
    // other picks are cut to the list: FirstThree on two moods gives two.
    if (pick == QueueRow::Pick::Random) return {randomOf(moods)};
    const auto wanted = pick == QueueRow::Pick::First ? 1 : 3;
    return {moods.begin(), moods.begin() + std::min<std::ptrdiff_t>(wanted, std::ssize(moods))};
}

}  // namespace

void MoodMachine::Start_Animation() {
    logDebug(getFormatedString("WhichLevelPopup=%d", number(WhichLevelPopup)));
    const bool showsDirt = table_.dirt == MoodTable::Dirt::AtEveryStage || baby_->stage() == Stage::Newborn;
    if (WhichLevelPopup == RoomNumber::Bathroom && showsDirt) baby_->setDirty(true);

    // This returns without scheduling anything. A machine that runs already goes on and takes its
    // sleep from the new list.
    if (Is_Sleep) {
        Mood_List = {kSleeping};
        return;
    }
    Mood_List = table_.moodsFor(WhichLevelPopup, baby_->stage());
    run();
}

void MoodMachine::startSoon(float seconds) {
    scheduleOnce(&MoodMachine::Start_Animation, seconds);
}

void MoodMachine::run() {
    schedule(&MoodMachine::randomAnimation);
}

void MoodMachine::randomAnimation() {
    if (Mood_List.empty()) return;
    if (!baby_->hasQueuedAnimation(kTrack)) Is_Sleep ? queueSleep() : queueMoods();
    const bool byStage = table_.voices == MoodTable::Voices::OfHerStage;
    voice_.follow(*baby_, kVoicePatterns[byStage ? WhichCharacter : Stage::Newborn]);
}

void MoodMachine::queueMoods() {
    const QueueRow& row = table_.queueFor(WhichLevelPopup, baby_->stage());
    queueAnimations(*baby_, pickFrom(Mood_List, row.pick));
    if (!row.sound.empty()) playSound(row.sound);
    // These follow the picked moods in the same queue. A usual random pick with idleAndBlink gives
    // four animations before the next refill.
    queueAnimations(*baby_, row.then);
}

// Only the bedroom's lamp puts her to sleep while the machine runs.
void MoodMachine::queueSleep() {
    queueAnimations(*baby_, {randomOf(Mood_List), Is_AutoWakeup ? kIdle : kSleeping});
    if (!Is_AutoWakeup) playSound("2_Phase_Sleeping_Continue.mp3");
}

}  // namespace dandrelle
