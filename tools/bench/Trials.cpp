/*
 * Measures the game's figures, one kind per function. Each function builds a `Rig` of its own,
 * brings the game into the state in question and returns its results by name. Setting up stays
 * outside the timed parts, and most trials first skip past the splash. The helpers enter views and
 * decorate rooms for them.
 */
#include "tools/bench/Trials.h"

#include "bathroom/BathroomScenery.h"
#include "bedroom/BedroomScenery.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "dress_up/DressUpCategories.h"
#include "engine/graphics/Surface.h"
#include "engine/platform/WindowLoop.h"
#include "feeding_room/FeedingRoomScenery.h"
#include "living_room/LivingRoomScenery.h"
#include "mini_games/Games.h"
#include "tools/bench/Rig.h"

namespace dandrelle::bench {

namespace {

constexpr int kFramesPerView = 10 * kStepsPerSecond;
constexpr double kPastTheSplash = 0.5;
constexpr int kMostItems = 10;

// Draws nothing itself. As a child of the running scene it is drawn along with it, so its count is
// the number of pictures made.
class FrameCounter : public Node {
public:
    void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) override { ++frames; }

    int frames = 0;
};

/// Returns the time from asking for the screen to its first frame.
double show(Rig& rig, const View& view) {
    // Cleared before `prepare`, so that a view can still ask for the dark while the others do not
    // inherit it.
    store().setBool(keys::kAsleep, false);
    if (view.prepare) view.prepare();
    // Only the entering is timed; what `reach` does to get further into the view is left out.
    const double entering = millisecondsFor([&] { rig.enter(view.screen); });
    if (view.reach) view.reach(rig);
    return entering;
}

/// Puts that item of every category in use, and draws the thumbnails as well.
void decorateWith(int item, Stage stage, Rig& rig) {
    for (const auto* room : {&livingRoomCategories(), &feedingRoomCategories(), &bathroomCategories(),
                             &bedroomCategories(), &dressUpCategories(stage)}) {
        for (const DecorationCategory& category : *room) {
            // A category with 5 items is passed over for item 7, and its stored choice stays as it
            // was.
            if (item > category.items) continue;
            store().setInt(category.key, item);
            director().runningScene()->addChild(make<Sprite>(getFormatedString(category.thumbnail, item)));
        }
    }
    rig.draw();
}

void visitEveryView(Rig& rig) {
    for (const View& view : views()) {
        show(rig, view);
        // Four skips of a second draw four pictures, where a single skip of four seconds would
        // draw one.
        for (int second = 0; second < 4; ++second) {
            rig.skip(1);
        }
    }
}

}  // namespace

Figures measureStart() {
    // The constructor returns once the first picture is finished, so the clock is read right after
    // it. The figure is a point in time, from which the caller has to subtract its own start.
    const Rig rig;
    return {{"firstPictureAt", nowMs()}};
}

Figures measureView(const View& view) {
    Rig rig;
    if (view.screen != ScreenId::Title) rig.skip(kPastTheSplash);
    const double entering = show(rig, view);

    std::vector<double> frames;
    double stepping = 0;
    for (int frame = 0; frame < kFramesPerView; ++frame) {
        const double step = millisecondsFor([&] { rig.engine().step(); });
        // A frame is its step and its drawing together, while the steps are also summed alone for
        // their mean. Of 600 frames, the 99 % figure would be the one at index 593 in sorted
        // order, with six slower ones ignored.
        frames.push_back(step + millisecondsFor([&] { rig.draw(); }));
        stepping += step;
    }
    return {{"enter", entering},
            {"frame", median(frames)},
            {"slowFrame", percentile(frames, 0.99)},
            {"step", stepping / kFramesPerView}};
}

Figures measureOpening(const Opening& opening, std::string_view name) {
    constexpr double kUntilItTakesTouches = 3;
    Rig rig;
    rig.skip(kPastTheSplash);
    store().setString(keys::kBabyName, std::string(name));
    for (const GameNumber game : kGames) {
        store().setString(nameKeyOf(game), std::string(name));
    }
    opening.prepare();
    rig.enter(opening.screen);
    rig.skip(kUntilItTakesTouches);

    // Taps make steps without drawing, so the first picture of what they open falls into the timed
    // frames below.
    opening.open(rig);
    std::vector<double> frames;
    for (int frame = 0; frame < opening.seconds * kStepsPerSecond; ++frame) {
        frames.push_back(millisecondsFor([&] { rig.frame(); }));
    }
    return {{"longestFrame", std::ranges::max(frames)}};
}

Figures measureNextLevel() {
    constexpr int kLevels = 20;
    Rig rig;
    rig.skip(kPastTheSplash);
    IsFirst = 1;
    std::vector<double> changes;
    for (const auto& [game, level] :
         {std::pair{ScreenId::HappyFaceGame, &happyPhaseNO}, std::pair{ScreenId::MemoryGame, &MemoryLevel}}) {
        *level = 1;
        rig.enter(game);
        for (int next = 2; next <= kLevels; ++next) {
            *level = next;
            // The old level runs for five seconds before the timed change. Two games with 19
            // changes each give 38 samples, of which the longest counts.
            rig.skip(5);
            changes.push_back(millisecondsFor([&rig, screen = game] { rig.enter(screen); }));
        }
    }
    return {{"nextLevel", std::ranges::max(changes)}};
}

Figures measureMemory() {
    Rig rig;
    rig.skip(kPastTheSplash);
    for (const Stage stage : {Stage::Newborn, Stage::Toddler, Stage::Girl}) {
        // Item 0 stands for a round without decorations. With three stages, every view is visited
        // in 33 rounds.
        for (int item = 0; item <= kMostItems; ++item) {
            Rig::growTo(stage);
            // The thumbnails hang on the scene that is running now, and are drawn once before the
            // first view replaces it.
            if (item > 0) decorateWith(item, stage, rig);
            visitEveryView(rig);
        }
    }
    // The system keeps the highest value itself, so one reading at the end covers all rounds.
    return {{"memory", peakMegabytes()}};
}

Figures measureMinimised() {
    Rig rig;
    rig.skip(kPastTheSplash);
    rig.enter(ScreenId::LivingRoom);
    const auto counter = director().runningScene()->addChild(make<FrameCounter>());
    // There is no window manager here to minimise it, and the game treats a hidden window the same.
    SDL_HideWindow(surface().window());

    // Must start before the loop, which blocks until the measuring thread posts the quit event.
    // The frames are read after that, when the count no longer changes.
    auto load = measureLoadUntilQuit();
    runWindowLoop(rig.engine());
    return {{"frames", counter->frames}, {"load", load.get()}};
}

}  // namespace dandrelle::bench
