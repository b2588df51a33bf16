/*
 * Covers a scene change with one scaled picture above both scenes: it shrinks during the first
 * half, the scenes swap, and it grows back before the transition finishes.
 */
#include "engine_additions/TransitionRoundFade.h"

#include "engine/action/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

namespace dandrelle {

using namespace engine;

namespace {

// Lets onExit() find the picture without a stored pointer.
constexpr int kPictureTag = static_cast<int>(0xFADEFADE);
constexpr int kAboveBothScenes = 2;
/// At this scale the picture's clear centre is larger than the window.
constexpr float kOpenScale = 17;

}  // namespace

Ptr<TransitionRoundFade> TransitionRoundFade::create(float duration, Ptr<Scene> scene, Color /*color*/) {
    return make<TransitionRoundFade>(duration, std::move(scene));
}

void TransitionRoundFade::onEnter() {
    Transition::onEnter();
    // Hidden so that the new scene does not show while the picture closes over the old one.
    incoming().setVisible(false);

    auto picture = addChild(make<Sprite>("FxTransitionRoundFade.png"), kAboveBothScenes, kPictureTag);
    picture->setPosition(director().windowSize().centre());
    picture->setScale(kOpenScale);
    const float half = duration() / 2;
    // The order matters: the swap runs at scale 1, halfway through. With a duration of 1 it comes
    // after 0.5, and finish() only after the second half.
    picture->runAction(sequence(scaleTo(half, 1), call([this] { swapScenes(); }), scaleTo(half, kOpenScale),
                                call([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    Transition::onExit();
    removeChildByTag(kPictureTag);
}

}  // namespace dandrelle
