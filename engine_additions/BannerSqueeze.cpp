/*
 * Scales scenes vertically by factors read from the store at every scene change. A replacement
 * applies its scale unconditionally, while a push or pop needs a banner that exists and has
 * loaded.
 */
#include "engine_additions/BannerSqueeze.h"

#include "engine/storage/Store.h"

namespace dandrelle {

using namespace engine;

namespace {

void release(Scene* scene) {
    if (!scene) return;
    // Actions stop first, since one still scaling the scene could overwrite the reset.
    scene->stopAllActions();
    scene->setScaleY(1);
}

}  // namespace

void BannerSqueeze::sceneCreated(Scene& scene) {
    scene.setAnchor(kTopEdge);
}

void BannerSqueeze::sceneReplaced(Scene* running, Scene& next) {
    release(running);
    next.setScaleY(store().getFloat(keys_.replacementScale));
}

void BannerSqueeze::scenePushed(Scene* running, Scene& next) {
    if (!store().getBool(keys_.hasBanner)) return;
    release(running);
    if (store().getBool(keys_.bannerLoaded)) next.setScaleY(store().getFloat(keys_.stackScale));
}

void BannerSqueeze::scenePopped(Scene* running, Scene& next) {
    scenePushed(running, next);
}

}  // namespace dandrelle
