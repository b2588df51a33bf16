/*
 * Keeps the heart gauge and its stored value in step: the gauge starts from the store, and every
 * later change goes through setPercent, which writes it back.
 */
#include "hud/HeartBar.h"

#include "core/Drawing.h"
#include "core/Globals.h"
#include "core/Keys.h"

namespace dandrelle {

namespace {

constexpr float kFull = 100;
constexpr float kHeartsPerLevel = 16;

}  // namespace

bool HeartBar::init() {
    fill_ = createGauge(*this, kFill, Gauge::Fill::FromBottom, {62, 59}, store().getFloat(keys::kHeartBar));
    level_ = addChild(make<Label>("", "ahronbd_0.ttf", 70));
    level_->setPosition({size().width / 2.2F, size().height / 2});
    showLevel();
    return true;
}

void HeartBar::addHeart() {
    // One heart adds 100 / 16 = 6.25 percent, so sixteen fill an empty bar. That step is exact in
    // a float, so the sum reaches 100 without rounding.
    setPercent(fill_->percent() + kFull / kHeartsPerLevel);
}

bool HeartBar::isFull() const {
    return fill_->percent() >= kFull;
}

void HeartBar::empty() {
    setPercent(0);
}

void HeartBar::showLevel() {
    level_->setText(std::to_string(Level_Number));
}

void HeartBar::setPercent(float percent) {
    fill_->setPercent(percent);
    store().setFloat(keys::kHeartBar, fill_->percent());
}

}  // namespace dandrelle
