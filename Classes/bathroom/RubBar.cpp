/*
 * Shows progress on a gauge that is hidden by its scale instead of being removed, so one bar can
 * serve tool after tool.
 */
#include "bathroom/RubBar.h"

#include "core/Drawing.h"

namespace dandrelle {

Ptr<RubBar> RubBar::addTo(Node& screen, float y) {
    const Vec2 at{375, y};
    // Above the tutorial's card, whose top edge it overlaps.
    auto bar = screen.addChild(make<RubBar>(), 51);
    createSprite(*bar, "progress.png", at);
    bar->RubBar_Timer = createGauge(*bar, "progress_bar.png", Gauge::Fill::FromLeft, at);
    bar->setScale(0);
    return bar;
}

void RubBar::start() {
    // Clears the 100 that the previous tool's finish left behind.
    RubBar_Timer->setPercent(0);
    setScale(1);
}

void RubBar::add(double percent) {
    RubBar_Timer->setPercent(static_cast<float>(RubBar_Timer->percent() + percent));
}

void RubBar::finish() {
    RubBar_Timer->setPercent(100);
    setScale(0);
}

}  // namespace dandrelle
