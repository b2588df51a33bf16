/*
 * Lays out the bedroom, answers touches on its toy and lists what the player can choose for the
 * room. The room takes up two z-orders, z and z + 1, and within each one the order of adding
 * decides what lies on top. The baby is added by the caller's function in the middle of the
 * sequence, because she belongs between parts of the bed.
 */
#include "bedroom/BedroomScenery.h"

#include "core/Sounds.h"

namespace dandrelle {

// putHerInBed is called once, before this returns, and must not be empty, since calling an empty
// std::function throws.
void addBedroom(Scenery& scenery, int z, const std::function<void()>& putHerInBed) {
    using namespace keys;
    // clang-format off
    scenery.add({.picture = "Sleepview_useitem4_%d.png", .key = kBedroomFloor, .at = {384, 228}, .z = z, .scale = {1, 1.6F}});
    scenery.add({.picture = "Sleepview_useitem8_%d.png", .key = kBedroomWall, .at = {385, 514}, .z = z, .scale = {1, 1.5F}});
    // clang-format on
    scenery.add({.picture = "Sleepview_useitem3_%d.png", .key = kBedroomCurtains, .at = {390, 654}, .z = z});
    // The bed comes in two pictures under one key: this one behind her and the Back1 picture added
    // after her.
    scenery.add({.picture = "Sleepview_useitem1_%d.png", .key = kBedroomBed, .at = {389, 585}, .z = z});
    scenery.add({.picture = "Sleepview_useitem9_%d.png", .key = kBedroomPillow, .at = {387, 522}, .z = z});
    // One z-order higher than the pillow, so the blanket covers a baby who is put at z.
    scenery.add({.picture = "Sleepview_useitem2_%d.png", .key = kBedroomBlanket, .at = {382, 317}, .z = z + 1});
    scenery.add({.picture = "Sleepview_useitem7_%d.png", .key = kBedroomToys, .at = {542, 504}, .z = z + 1});
    // The blanket and the toys are already there and the near part of the bed is not. A baby put
    // at z + 1 would therefore lie over the blanket but still behind that part.
    putHerInBed();
    scenery.add({.picture = "Sleepview_useitemBack1_%d.png", .key = kBedroomBed, .at = {382, 273}, .z = z + 1});
    // Although added last, the frame stays at z, so it hangs over the wall and curtains but below
    // whatever is at z + 1.
    scenery.add({.picture = "Sleepview_useitem5_%d.png", .key = kBedroomFrame, .at = {577, 885}, .z = z});
}

// The toy keeps its own busy state here, unlike the bath toy, which waits for the whole room.
void touchToy(Scenery& scenery, const Touch& touch) {
    Sprite& toy = scenery[keys::kBedroomToys];
    if (!toy.isHit(touch.location) || toy.isBusy()) return;
    playSound("toy tap.mp3");
    // Squashes, stretches and settles in 0.6 seconds. Ending at scale 1 keeps repeated touches
    // from leaving the toy deformed.
    toy.runAction(sequence(scaleTo(0.2F, 0.9F, 1.1F), scaleTo(0.2F, 1.1F, 0.9F), scaleTo(0.2F, 1)));
}

// Built at the first call and kept until the program ends, so the reference stays valid. The
// number of slots need not match the number of items: the floor has 9 items and five slots, while
// the frame lists nine slots, the sixth starting again at x 122. The pillow sets perPage to 3 to
// go with its three wider slots.
const DecorationCategories& bedroomCategories() {
    // clang-format off
    static const DecorationCategories categories{
        {.key = keys::kBedroomBed, .items = 5, .icon = "Sleepview_Mainthumb1.png",
         .thumbnail = "Sleepview_thumb1_%d.png", .prompt = "Select your favorite bed.mp3", .burstDelay = 0.3F,
         .slots = slotRow(99, {110, 230, 365, 500, 635})},
        {.key = keys::kBedroomBlanket, .items = 5, .icon = "Sleepview_Mainthumb2.png",
         .thumbnail = "Sleepview_thumb2_%d.png", .prompt = "Choose a nice blanket.mp3", .burstDelay = 0.2F,
         .slots = slotRow(99, {110, 230, 365, 500, 635})},
        {.key = keys::kBedroomCurtains, .items = 4, .icon = "Sleepview_Mainthumb3.png",
         .thumbnail = "Sleepview_thumb3_%d.png", .prompt = "Pick a beautiful curtain.mp3", .burstDelay = 0.2F,
         .slots = {{145, 96}, {300, 96}, {455, 99}, {610, 99}}},
        {.key = keys::kBedroomFloor, .items = 9, .icon = "Sleepview_Mainthumb4.png",
         .thumbnail = "Sleepview_thumb4_%d.png", .prompt = "Choose a fantastic floor.mp3", .burstDelay = 0.2F,
         .slots = {{122, 96}, {237, 96}, {362, 99}, {487, 99}, {612, 99}}},
        {.key = keys::kBedroomFrame, .items = 9, .icon = "Sleepview_Mainthumb5.png",
         .thumbnail = "Sleepview_thumb5_%d.png", .prompt = "Select a beautiful photo Frame.mp3", .burstDelay = 0.2F,
         .slots = {{122, 96}, {242, 96}, {375, 99}, {487, 99}, {612, 99}, {122, 96}, {237, 96}, {362, 99}, {487, 99}}},
        {.key = keys::kBedroomLamp, .items = 9, .icon = "Sleepview_Mainthumb6.png",
         .thumbnail = "Sleepview_thumb6_%d.png", .prompt = "Select the dreat night lamp.mp3", .burstDelay = 0.2F,
         .slots = slotRow(92, {122, 237, 362, 487, 612})},
        {.key = keys::kBedroomToys, .items = 9, .icon = "Sleepview_Mainthumb7.png",
         .thumbnail = "Sleepview_thumb7_%d.png", .prompt = "Select an awesome toy.mp3", .burstDelay = 0.2F,
         .slots = slotRow(98, {122, 237, 362, 487, 612})},
        {.key = keys::kBedroomWall, .items = 9, .icon = "Sleepview_Mainthumb8.png",
         .thumbnail = "Sleepview_thumb8_%d.png", .prompt = "Choose a nice background.mp3", .burstDelay = 0.3F,
         .slots = slotRow(98, {122, 237, 362, 487, 612})},
        {.key = keys::kBedroomPillow, .items = 5, .icon = "Sleepview_Mainthumb9.png",
         .thumbnail = "Sleepview_thumb9_%d.png", .prompt = "Choose a comfertable pillow.mp3", .burstDelay = 0.2F,
         .perPage = 3, .slots = slotRow(98, {175, 370, 565})},
    };
    // clang-format on
    return categories;
}

}  // namespace dandrelle
