/*
 * Lists the living room's pictures and the choices offered for decorating it. The two are tied
 * together by their keys: a picture added under a key is the one that a category with the same key
 * replaces. The pet is the exception, having a category but no picture here, because Pets draws
 * it. Pictures without a key are fixed.
 */
#include "living_room/LivingRoomScenery.h"

namespace dandrelle {

// The caller passes the floor's vertical stretch and the lamp's horizontal place; the other
// measures are set here. The pictures are added from the background forward, floor and wall first,
// so take care when changing the order.
Ptr<Sprite> addLivingRoom(Scenery& scenery, float floorStretch, float lampX) {
    using namespace keys;
    // The fields must be named in the order in which the struct declares them, as C++20 demands.
    // The %d in the name of a keyed picture takes the number of an item.
    scenery.add(
        {.picture = "view1_main7_itemUse%d.png", .key = kLivingFloor, .at = {385, 221}, .scale = {1, floorStretch}});
    scenery.add({.picture = "view1_main10_itemUse%d.png", .key = kLivingWall, .at = {384, 510}, .scale = {1.2F, 1.2F}});
    scenery.add({.picture = "view1_wall_up.png", .scale = {1, 1.25F}});
    // Raised by kTallScreenOffset, unlike the other pictures, to stay near the top of a tall
    // screen.
    scenery.add({.picture = "view1_main3_itemUse%d.png", .key = kLivingLamp, .at = {lampX, 921 + kTallScreenOffset}});
    scenery.add({.picture = "view1_main9_itemUse%d.png", .key = kLivingFrame, .at = {603, 712}});
    scenery.add(
        {.picture = "view1_main2_itemUse%d.png", .key = kLivingCarpet, .at = {380, 184}, .scale = {0.9F, 0.9F}});
    scenery.add({.picture = "view1_main5_itemUse%d.png", .key = kLivingFireplace, .at = {770, 427}});
    // Added before the feather so that it lies beneath it, and kept for the caller, who hides it
    // while the feather is in hand.
    auto featherShadow = scenery.add({.picture = "view1feathersedow.png", .at = {645, 546}});
    // The anchor puts the picture's corner at kFeatherHome. The turn in Feather::pickUp goes about
    // that same corner.
    scenery.add({.picture = "view1_main6_itemUse%d.png", .key = kLivingFeather, .at = kFeatherHome, .anchor = {0, 0}});
    scenery.add({.picture = "view1_main4_itemUse%d.png", .key = kLivingSofa, .at = {107, 400}});
    scenery.add({.picture = "view1_main8_itemUse%d.png", .key = kLivingConsole, .at = {66, 258}});
    scenery.add({.picture = "view1_main11_itemUse%d.png", .key = kLivingBasket, .at = {708, 315}});
    return featherShadow;
}

void addPillowShadow(Scenery& scenery) {
    scenery.add({.picture = "View1_pillowShadow.png", .at = {387, 188}, .scale = {0.85F, 0.85F}});
}

// The table is built on the first call and kept until the program ends, so the reference stays
// valid. Where perPage is given it equals the number of slots: nine carpets at four a page fill
// two pages and leave one for a third. The pet's item count has to match the kinds listed in Pets,
// where a number beyond them falls back to the first. Only the pet and the wall name their own
// place for the burst.
const DecorationCategories& livingRoomCategories() {
    // clang-format off
    static const DecorationCategories categories{
        {.key = keys::kLivingPet, .items = 4, .icon = "View1_mainicon1.png", .thumbnail = "view1_main1_item%d.png",
         .prompt = "Select a nice pet.mp3", .burstAt = Vec2{602, 333}, .burstDelay = 0.3F,
         .slots = slotRow(98, {160, 309, 455, 610})},
        {.key = keys::kLivingCarpet, .items = 9, .icon = "View1_mainicon2.png", .thumbnail = "view1_main2_item%d.png",
         .prompt = "Choose the carpet.mp3", .burstDelay = 0.1F,
         .perPage = 4, .slots = slotRow(92, {120, 280, 450, 620})},
        {.key = keys::kLivingLamp, .items = 4, .icon = "View1_mainicon3.png", .thumbnail = "view1_main3_item%d.png",
         .prompt = "Choose your favorite one.mp3", .burstDelay = 0.1F,
         .slots = slotRow(100, {125, 310, 475, 615})},
        {.key = keys::kLivingSofa, .items = 6, .icon = "View1_mainicon4.png", .thumbnail = "view1_main4_item%d.png",
         .prompt = "Select a nice sofa.mp3", .burstDelay = 0.1F,
         .perPage = 6, .slots = {{100, 96}, {211, 100}, {321, 100}, {432, 100}, {543, 100}, {654, 100}}},
        {.key = keys::kLivingFireplace, .items = 5, .icon = "View1_mainicon5.png", .thumbnail = "view1_main5_item%d.png",
         .prompt = "Select the chimni.mp3", .burstDelay = 0.1F,
         .slots = slotRow(100, {100, 232, 365, 498, 621})},
        {.key = keys::kLivingFeather, .items = 7, .icon = "View1_mainicon6.png", .thumbnail = "view1_main6_item%d.png",
         .prompt = "Choose the feather.mp3", .burstDelay = 0.1F,
         .perPage = 4, .slots = slotRow(103, {146, 320, 480, 622})},
        {.key = keys::kLivingFloor, .items = 10, .icon = "View1_mainicon7.png", .thumbnail = "view1_main7_item%d.png",
         .prompt = "Select the floor.mp3", .burstDelay = 0.3F,
         .slots = slotRow(99, {100, 225, 355, 500, 621})},
        {.key = keys::kLivingConsole, .items = 3, .icon = "View1_mainicon8.png", .thumbnail = "view1_main8_item%d.png",
         .prompt = "Choose your favorite video game.mp3", .burstDelay = 0.1F,
         .slots = slotRow(98, {170, 405, 635})},
        {.key = keys::kLivingFrame, .items = 4, .icon = "View1_mainicon9.png", .thumbnail = "view1_main9_item%d.png",
         .prompt = "Change the frame.mp3", .burstDelay = 0.1F,
         .slots = slotRow(100, {131, 310, 470, 595})},
        {.key = keys::kLivingWall, .items = 10, .icon = "View1_mainicon10.png", .thumbnail = "view1_main10_item%d.png",
         .prompt = "Pick a nice background.mp3", .burstAt = Vec2{421, 730}, .burstDelay = 0.3F,
         .slots = slotRow(100, {114, 230, 346, 462, 578})},
        {.key = keys::kLivingBasket, .items = 5, .icon = "View1_mainicon11.png", .thumbnail = "view1_main11_item%d.png",
         .prompt = "Choose your favorite one.mp3", .burstDelay = 0.1F,
         .slots = slotRow(100, {110, 245, 365, 485, 605})},
    };
    // clang-format on
    return categories;
}

}  // namespace dandrelle
