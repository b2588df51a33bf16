/*
 * Builds the feeding room's pictures and the table of what a player can redecorate in it. Keys tie
 * the two together: the six keyed pictures and the six categories use the same keys, so a new
 * redecorable thing needs an entry in both lists. The number in a picture's name agrees with the
 * numbers in its category's icon and thumbnail, as in Eating_View_4_Use, MainIcon_4 and 4_Thumb
 * for the floor.
 */
#include "feeding_room/FeedingRoomScenery.h"

namespace dandrelle {

// Both table arguments go to the table cloth alone; the other pictures stand in the same places
// for each caller.
void addFeedingRoom(Scenery& scenery, float tableY, float tableStretch) {
    using namespace keys;
    constexpr Vec2 kFullHeight{1, 1.25F};
    scenery.add({.picture = "Eating_View_4_Use_%d.png", .key = kFeedingFloor, .at = {384, 232}});
    scenery.add({.picture = "Eating_View_6_Use_%d.png", .key = kFeedingWall, .scale = kFullHeight});
    scenery.add({.picture = "Eating_View_2_Use_%d.png", .key = kFeedingChimney, .at = {177, 579}});
    scenery.add({.picture = "Eating_view_BG.png", .scale = kFullHeight});
    scenery.add({.picture = "Eating_View_1_Use_%d.png", .key = kFeedingChair, .at = {399, 419}});
    // At z 3 the cloth lies above kSeatZ, which is 2, so a baby in the chair sits behind it.
    scenery.add({.picture = "Eating_View_3_Use_%d.png",
                 .key = kFeedingTableCloth,
                 .at = {384, tableY},
                 .z = 3,
                 .scale = {1, tableStretch}});
    scenery.add({.picture = "Eating_View_5_Use_%d.png", .key = kFeedingFrame, .at = {154, 869}, .z = 3});
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const DecorationCategories& feedingRoomCategories() {
    // clang-format off
    static const DecorationCategories categories{
        {.key = keys::kFeedingChair, .items = 7,
         .icon = "Eating_View_MainIcon_1.png", .thumbnail = "Eating_View_1_Thumb_%d.png",
         .prompt = "Select a Chair.mp3", .burstAt = Vec2{400, 539}, .burstDelay = 0.4F},
        {.key = keys::kFeedingChimney, .items = 5,
         .icon = "Eating_View_MainIcon_2.png", .thumbnail = "Eating_View_2_Thumb_%d.png",
         .prompt = "Select the chimni.mp3", .burstAt = Vec2{172, 550}, .burstDelay = 0.4F},
        {.key = keys::kFeedingTableCloth, .items = 9,
         .icon = "Eating_View_MainIcon_3.png", .thumbnail = "Eating_View_3_Thumb_%d.png",
         .prompt = "Choose a nice table cloth.mp3", .burstAt = Vec2{389, 266}, .burstDelay = 0.4F},
        {.key = keys::kFeedingFloor, .items = 9,
         .icon = "Eating_View_MainIcon_4.png", .thumbnail = "Eating_View_4_Thumb_%d.png",
         .prompt = "Select the floor.mp3", .burstAt = Vec2{563, 429}},
        {.key = keys::kFeedingFrame, .items = 9,
         .icon = "Eating_View_MainIcon_5.png", .thumbnail = "Eating_View_5_Thumb_%d.png",
         .prompt = "Change the frame.mp3", .burstAt = Vec2{156, 866}, .burstDelay = 0.4F},
        {.key = keys::kFeedingWall, .items = 9,
         .icon = "Eating_View_MainIcon_6.png", .thumbnail = "Eating_View_6_Thumb_%d.png",
         .prompt = "Pick a nice background.mp3", .burstAt = Vec2{326, 897}},
    };
    // clang-format on
    return categories;
}

}  // namespace dandrelle
