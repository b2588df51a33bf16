/*
 * Drives the real game by hand for the measurements: time moves on only when a caller asks for
 * steps, and a picture counts as drawn only once the graphics driver has finished it. The
 * constructor leaves a launched game with its first frame done, from which callers enter screens,
 * tap and skip ahead.
 */
#include "tools/bench/Rig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "GameApplication.h"
#include "SceneFactory.h"
#include "baby/Baby.h"
#include "core/Keys.h"
#include "core/Progress.h"
#include "desktop/Folders.h"
#include "tools/bench/Measuring.h"
#include "tools/playtest/ShownNode.h"

namespace dandrelle::bench {

// The engine is given the folder's path and the activity's address, so both members must stay
// declared before it. The save is filled in after the engine exists but before the launch, so that
// the game starts from it.
Rig::Rig()
    : engine_({.assetDirectory = desktop::assetFolder(),
               .dataDirectory = folder_.path(),
               .seed = 1,
               .language = "en",
               .javaBridge = &activity_,
               .windowTitle = "Dandrelle",
               .windowSize = {kWindowWidth, kWindowHeight},
               .waitsForDisplay = false,
               .sound = Audio::Output::Speakers}) {
    for (const keys::Key done :
         {keys::kGameStarted, keys::kTutorialStarted, keys::kTutorialSkipped, keys::kTutorialFinished}) {
        store().setBool(done, true);
    }
    store().setString(keys::kBabyName, "Mia");
    store().setInt(keys::kLivingPet, 1);
    growTo(Stage::Girl);
    engine_.launch(std::make_unique<GameApplication>());
    frame();
}

void Rig::frame() {
    engine_.step();
    draw();
}

void Rig::draw() {
    engine_.draw();
    finishDrawing();
}

void Rig::skip(double seconds) {
    // Counts from 1 because `frame` makes the last step: of 60 steps, 59 go undrawn. Even a time
    // of zero makes one step.
    for (int step = 1; step < seconds * kStepsPerSecond; ++step) {
        engine_.step();
    }
    frame();
}

void Rig::enter(ScreenId screen) {
    dispatcher().setEnabled(true);
    director().replaceScene(createSceneOf(screen));
    frame();
}

void Rig::tap(std::string_view picture) {
    const auto shown = playtest::shownNodes(*director().runningScene());
    const auto found = std::ranges::find(shown, picture, &playtest::ShownNode::name);
    if (found == shown.end()) throw std::runtime_error(fmt::format("there is no {} to tap", picture));
    tap(found->box.centre());
}

void Rig::tap(Vec2 point) {
    // Press and release each get a step of their own. Nothing is drawn here, so the tap's effect
    // first appears in the caller's next picture.
    for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
        dispatcher().post({kind, point});
        engine_.step();
    }
}

void Rig::growTo(Stage stage) {
    store().setInt(keys::kLevel, ByStage<int>{kFirstLevel, kToddlerLevel, kGirlLevel}[stage]);
    storeGrowth(stage);
}

}  // namespace dandrelle::bench
