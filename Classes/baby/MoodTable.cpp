/*
 * Decides which moods the baby shows for a wish at her stage, and how they are queued. Both
 * lookups search the screen's own rows first and the usual rows after them, and take the first
 * that fits. Row order therefore matters: a general row placed early hides the specific ones
 * behind it.
 */
#include "baby/MoodTable.h"

#include <algorithm>

namespace dandrelle {

namespace {

using enum RoomNumber;
using enum Stage;
using enum QueueRow::Pick;

// For the feeding room the girl's row stands before the one without a stage, which would fit her
// as well.
const std::vector<MoodRow> kUsualMoods{
    {LivingRoom, {}, {"1_Phase_Happy_2", "3_Phase_Tired", "3_Phase_Food_Angry"}},
    {FeedingRoom, Girl, {"1_Phase_Hungry", "1_Phase_Hungry", "1_Phase_Hungry"}},
    {FeedingRoom, {}, {"2_Phase_Hungry_Step_1", "2_Phase_Hungry_Step_2", "2_Phase_Hungry_Step_3"}},
    {Bathroom, Newborn, {"1_Phase_Sad_Eb", "1_Phase_Sad"}},
    {Bathroom, Toddler, {"1_Phase_Happy_2", "1_Phase_Happy"}},
    {Bathroom, Girl, {"1_Phase_Happy_2", "1_Phase_Happy_3"}},
    {Bedroom, Newborn, {"1_Phase_Yawn"}},
    {Bedroom, {}, {"1_Phase_Sleeping_Mood"}},
    {DressUp, Newborn, {"1_Phase_Happy_2", "1_Phase_Happy"}},
    {DressUp, Toddler, {"4_Phase_Happy", "1_Phase_Happy_2", "1_Phase_Happy"}},
    {DressUp, Girl, {"4_Phase_Happy", "1_Phase_Happy_3", "1_Phase_Happy"}},
};

// The last row names neither wish nor stage, so it fits every request. Without it queueFor could
// dereference a null pointer.
const std::vector<QueueRow> kUsualQueues{
    {.wish = FeedingRoom, .pick = FirstThree, .then = {kIdle}},
    {.wish = Bedroom, .pick = First, .then = {"3_Phase_Tired"}},
    {.wish = DressUp, .pick = Random, .then = {kIdle}},
    {.pick = Random, .then = idleAndBlink()},
};

template <class Row>
const Row* findRow(const std::vector<Row>& own, const std::vector<Row>& usual, RoomNumber wish, Stage stage) {
    const auto fits = [&](const Row& row) {
        // An empty field takes on the value asked for and so always matches. A row for the bedroom
        // without a stage fits all three stages there.
        return row.wish.value_or(wish) == wish && row.stage.value_or(stage) == stage;
    };
    for (const auto* rows : {&own, &usual}) {
        // The result points into the vector, so it holds only while that vector stays unchanged.
        if (const auto row = std::ranges::find_if(*rows, fits); row != rows->end()) return &*row;
    }
    return nullptr;
}

}  // namespace

AnimationNames MoodTable::moodsFor(RoomNumber wish, Stage stage) const {
    const MoodRow* row = findRow(moods, kUsualMoods, wish, stage);
    return row ? row->moods : AnimationNames{};
}

const QueueRow& MoodTable::queueFor(RoomNumber wish, Stage stage) const {
    return *findRow(queues, kUsualQueues, wish, stage);
}

AnimationNames idleAndBlink() {
    return {kIdle, kIdleBlink, kIdle};
}

// The girl's single hungry mood makes the usual FirstThree queue play it once, not three times,
// before the idle.
std::vector<MoodRow> playtimeMoods() {
    return {
        {LivingRoom, Toddler, {"1_Phase_Happy_2", "3_Phase_Tired", "1_Phase_Angry"}},
        {LivingRoom, Girl, {"1_Phase_Happy_3", "3_Phase_Tired", "3_Phase_Angry"}},
        {FeedingRoom, Girl, {"1_Phase_Hungry"}},
    };
}

}  // namespace dandrelle
