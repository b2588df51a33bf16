/*
 * Dresses the map with scenery that moves by itself and gauges that show stored needs. Each
 * function puts its sprites on the node it is given and keeps no pointer to them, so nothing here
 * can change them later. Times are drawn at random while a sprite is built, and its endless loop
 * then repeats them unchanged. The gauges read the store once, as they are made.
 */
#include "front_end/MapScenery.h"

#include "core/Drawing.h"
#include "core/Format.h"
#include "core/Progress.h"
#include "core/Random.h"

namespace dandrelle {

namespace {

/// A time that is drawn once, in whole seconds.
struct Seconds {
    int least;
    int most;

    float draw() const { return static_cast<float>(randomBetween(least, most)); }
};

struct Cloud {
    const char* picture;
    Vec2 from;
    Vec2 to;
};

struct Meter {
    RoomNumber room;
    Vec2 at;
};

constexpr std::array<Cloud, 3> kClouds{{
    {"lvl_cloude1.png", {-100, 435}, {1000, 435}},
    {"lvl_cloude2.png", {-100, 1000}, {1000, 1000}},
    {"lvl_cloude3.png", {-100, 800}, {1000, 850}},
}};

/// In the order of their icons.
constexpr std::array<Meter, 4> kMeters{{
    {RoomNumber::Bathroom, {512, -122}},
    {RoomNumber::FeedingRoom, {597, 470}},
    {RoomNumber::Bedroom, {176, 749}},
    {RoomNumber::LivingRoom, {598, 915}},
}};

constexpr std::array<Vec2, 5> kForegroundRow{{{8, -250}, {119, -270}, {226, -240}, {333, -270}, {571, -275}}};

// The anchor at the bottom middle makes the foot the pivot, so the crown swings while the foot
// stays put. The turns of -10 and 10 degrees cancel out, so the tree does not drift however long
// it loops.
void addSwayingTree(Node& map, const char* picture, Vec2 foot, int zOrder, Seconds away, Seconds back) {
    const auto tree = createSprite(map, picture, foot, zOrder);
    tree->setAnchor({0.5F, 0});
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const float leaning = away.draw();
    tree->runAction(forever(rotateBy(leaning, -10), rotateBy(back.draw(), 10)));
}

}  // namespace

void addMapTrees(Node& map) {
    constexpr Seconds kBreeze{2, 6};
    addSwayingTree(map, "lvl_tree1.png", {629, 559}, 3, kBreeze, kBreeze);
    addSwayingTree(map, "lvl_tree2.png", {337, 353}, 1, kBreeze, kBreeze);
    addSwayingTree(map, "lvl_tree3.png", {45, 883}, 1, kBreeze, kBreeze);
    for (const Vec2 at : {Vec2{245, 519}, Vec2{149, 57}}) {
        createSprite(map, "lvl_tree4.png", at, 1);
    }
    for (const Vec2 foot : {Vec2{2, 353}, Vec2{13, -100}}) {
        addSwayingTree(map, "lvl_tree2.png", foot, 1, {5, 10}, {2, 5});
    }
}

void addMapSky(Node& screen) {
    constexpr Seconds kCrossing{12, 18};
    constexpr Seconds kRest{2, 5};
    for (const Cloud& cloud : kClouds) {
        const float crossing = kCrossing.draw();
        // The cloud rests at its far end and then jumps back to its start. With draws of 15 and 3
        // it sets off again every 18 seconds.
        createSprite(screen, cloud.picture, cloud.from, 3)
            ->runAction(forever(moveTo(crossing, cloud.to), delay(kRest.draw()), place(cloud.from)));
    }
    AddParticle(screen, "SkyParticle.plist", {384, 1300}, 2);
}

void addNeedMeters(Node& map) {
    for (int icon = 1; const Meter& meter : kMeters) {
        const auto back = createSprite(map, "Level_Progress_Back.png", meter.at, 5);
        const Vec2 centre = back->size().centre();
        // The icon number follows the table, so moving a row in kMeters gives its room another
        // icon.
        createSprite(*back, getFormatedString("Level_Progress_Round_%d.png", icon++), {-10, centre.y}, 5);
        createGauge(*back, "Level_Progress_Bar.png", Gauge::Fill::FromLeft, centre,
                    store().getFloat(needKey(meter.room)));
    }
}

void addForegroundTrees(Node& map) {
    constexpr int kForegroundZ = 10;
    createSprite(map, "lvl_tree4.png", {738, -100}, kForegroundZ);
    for (const Vec2 at : kForegroundRow) {
        createSprite(map, "lvl_tree1.png", at, kForegroundZ);
    }
}

}  // namespace dandrelle
