/*
 * Builds the bathroom picture by picture and holds the choices for decorating it. Pieces overlap
 * by z-order and, where that is equal, by the order in which they are added, so moving a line can
 * change what covers what. Pieces with a key can be looked up again: the care tools find their
 * holders that way, and the wall doubles as the busy timer that the toy and the rubbing sounds
 * share.
 */
#include "bathroom/BathroomScenery.h"

#include "core/Drawing.h"
#include "core/FxEffects.h"
#include "core/Sounds.h"

namespace dandrelle {

namespace {

using namespace keys;

constexpr Vec2 kTub{392, 282};
constexpr Vec2 kFlowers{351, 373};
// At z 3 the baby lies between these two values. At 2 she ties with the back half and has to be
// added after it to be drawn in front.
constexpr int kBehindHer = 2;
constexpr int kBeforeHer = 4;

// Leans and stretches the water at the same time, in three steps that repeat without end. The last
// step returns to no lean and full size, so the next round starts without a jump. The scaling
// takes 0.8 seconds whatever leanSeconds is.
ActionPtr waterWobble(const BathroomLayout& layout) {
    const auto sway = [&](Vec2 lean, Vec2 scale) {
        return spawn(skewTo(layout.leanSeconds, lean), scaleTo(0.8F, scale.x, scale.y));
    };
    return forever(sway({1.1F, 1.02F}, {0.99F, 1.01F}), sway({1.1F, layout.secondLean}, {1.01F, 0.99F}),
                   sway({0, 0}, {1, 1}));
}

void addTub(Scenery& scenery, const BathroomLayout& layout) {
    const auto addWater = [&](std::string_view picture, Vec2 at, int z) {
        scenery.add({.picture = picture, .at = at, .z = z})->runAction(waterWobble(layout));
    };
    const Piece toy{.picture = "Bath_View_5_Use_%d.png", .key = kBathToy, .at = {571, layout.toyY}, .z = kBeforeHer};

    scenery.add({.picture = "Bath_View_Tub_back.png", .at = kTub, .z = kBehindHer});
    addWater("Bath_View_Tub_water.png", kTub, kBehindHer);
    addWater("Bath_View_Tub_flowers.png", kFlowers, kBehindHer);
    addWater("Bath_View_Tub_water_Ring.png", kTub, kBehindHer);
    addWater("Bath_View_Tub_satar.png", kTub, kBehindHer);
    // The toy and the near water share one z-order, so adding the toy before or after this water
    // decides whether the water covers it.
    if (!layout.toyOnTop) scenery.add(toy);
    addWater("Bath_View_Tub_water_UP.png", kTub, kBeforeHer);
    if (layout.toyOnTop) scenery.add(toy);
    addWater("Bath_View_Tub_flowersUP.png", kFlowers, kBeforeHer);
    addWater("Bath_View_Tub_water_RingUP.png", kTub, kBeforeHer);
    addWater("Bath_View_Tub_satarUP.png", kTub, kBeforeHer);
    scenery.add({.picture = "Bath_View_Tub_front.png", .at = {kTub.x, layout.tubFrontY}, .z = kBeforeHer});
}

}  // namespace

void addBathroom(Scenery& scenery, const BathroomLayout& layout) {
    // busyTimer looks this piece up, so the wall has to be in the scenery before a touch or a rub
    // asks for it.
    scenery.add({.picture = "Bath_View_6_Use_%d.png", .key = kBathWall, .scale = {1, 1.25F}});
    scenery.add({.picture = "Bath_View_Curtains.png", .scale = {1, 1.25F}});
    scenery.add({.picture = "Bath_View_7_Use_%d.png",
                 .key = kBathFloor,
                 .at = {383, layout.floorY},
                 .scale = {1, layout.floorStretch}});
    scenery.add({.picture = "Bath_View_Desk.png", .at = {94, 413}});
    scenery.add({.picture = "Bath_View_Desk.png", .at = {723, 413}})->setFlippedX(true);
    addTub(scenery, layout);
}

ToolFittings addToolHolders(Scenery& scenery) {
    constexpr Vec2 kRod{175, 656};
    constexpr Vec2 kGlass{721, 556};
    ToolFittings fittings;
    scenery.add({.picture = "Soap_Icon_%d.png", .key = kBathSoap, .at = {128, 522}, .z = 4});
    // The shower in the hand takes the same anchor, so it lines up with this piece when it flies
    // back to the holder's position.
    scenery.add(
        {.picture = "Bath_View_2_Use_%d.png", .key = kBathShower, .at = {22, 737}, .z = 4, .anchor = kShowerAnchor});
    fittings.Towel_Rod = scenery.add({.picture = "Bath_View_TowelRode.png", .at = kRod, .z = 2});
    scenery.add({.picture = "Bath_View_4_Use_%d.png", .key = kBathTowel, .at = kRod, .z = 2});
    // The brush is added later at z 2, so it stands in front of the glass and the tube but behind
    // the upper glass picture at z 3.
    fittings.brushGlass = {
        scenery.add({.picture = "Bath_View_Brush_Glass.png", .at = kGlass, .z = 2}),
        scenery.add({.picture = "Bath_View_Brush_Tube.png", .at = kGlass, .z = 2}),
        scenery.add({.picture = "Bath_View_Brush_Glass_up.png", .at = kGlass, .z = 3}),
    };
    scenery.add({.picture = "Bath_View_1_Use_%d.png", .key = kBathBrush, .at = kGlass, .z = 2});
    return fittings;
}

Node& busyTimer(const Scenery& scenery) {
    return scenery[kBathWall];
}

// A busy room swallows the touch. A squash in turn claims the wall for 0.5 seconds, during which
// soundRub starts no new sound.
void touchBathToy(const Scenery& scenery, const Touch& touch) {
    if (!scenery[kBathToy].isHit(touch.location) || busyTimer(scenery).isBusy()) return;
    keepBusy(busyTimer(scenery), 0.5F);
    playSound("toy tap.mp3");
    FxEffects::ShakingJelly_Circle(scenery[kBathToy], 0.2F, 0.2F);
}

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference.
const DecorationCategories& bathroomCategories() {
    // clang-format off
    static const DecorationCategories categories{
        {.key = kBathBrush, .items = 5, .icon = "Bath_View_MainIcon_1.png", .thumbnail = "Bath_View_1_Thumb_%d.png",
         .prompt = "Choose your favorite tooth brush.mp3", .burstAt = Vec2{724, 576}, .burstDelay = 0.4F},
        {.key = kBathShower, .items = 5, .icon = "Bath_View_MainIcon_2.png", .thumbnail = "Bath_View_2_Thumb_%d.png",
         .prompt = "Select the Shower.mp3", .burstAt = Vec2{21, 750}, .burstDelay = 0.4F},
        {.key = kBathSoap, .items = 8, .icon = "Bath_View_MainIcon_3.png", .thumbnail = "Bath_View_3_Thumb_%d.png",
         .prompt = "Choose your favorite Soap.mp3", .burstAt = Vec2{123, 523}, .burstDelay = 0.4F},
        {.key = kBathTowel, .items = 9, .icon = "Bath_View_MainIcon_4.png", .thumbnail = "Bath_View_4_Thumb_%d.png",
         .prompt = "Choose an amazing Towel.mp3", .burstAt = Vec2{187, 667}, .burstDelay = 0.4F},
        {.key = kBathToy, .items = 9, .icon = "Bath_View_MainIcon_5.png", .thumbnail = "Bath_View_5_Thumb_%d.png",
         .prompt = "Select a Toy.mp3", .burstAt = Vec2{566, 377}, .burstDelay = 0.4F},
        {.key = kBathWall, .items = 10, .icon = "Bath_View_MainIcon_6.png", .thumbnail = "Bath_View_6_Thumb_%d.png",
         .prompt = "Pick a great Wall.mp3", .burstAt = Vec2{384, 811}},
        {.key = kBathFloor, .items = 9, .icon = "Bath_View_MainIcon_7.png", .thumbnail = "Bath_View_7_Thumb_%d.png",
         .prompt = "Choose the floor.mp3", .burstAt = Vec2{421, 160}},
    };
    // clang-format on
    return categories;
}

}  // namespace dandrelle
