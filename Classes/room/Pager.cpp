/*
 * Spreads a list of pictures over pages and lets two arrows turn them. An arrow's opacity is also
 * its switch: showPage dims the one that leads nowhere, and arrowAt accepts only an opaque one.
 */
#include "room/Pager.h"

#include <algorithm>

#include "core/Drawing.h"

namespace dandrelle {

Pager::Pager(Node& strip, Vec2 previousAt, Vec2 nextAt, float arrowScale)
    : previous_(createSprite(strip, "View1_Pre.png", previousAt, 1)),
      next_(createSprite(strip, "View1_Next.png", nextAt, 1)) {
    previous_->setScale(arrowScale);
    next_->setScale(arrowScale);
}

void Pager::show(std::vector<Ptr<Sprite>> pictures, int perPage, int lonePageOpacity) {
    // Hides the old pictures while the list still holds them; afterwards the pager could no longer
    // reach them.
    resetpanel();
    pictures_ = std::move(pictures);
    perPage_ = perPage;
    page_ = 0;
    showPage();
    if (std::ssize(pictures_) > perPage_) return;
    // Replaces the dimming from showPage. The value must stay below kOpaque, or arrowAt would
    // offer arrows with no page behind them.
    previous_->setOpacity(lonePageOpacity);
    next_->setOpacity(lonePageOpacity);
}

Sprite* Pager::arrowAt(const Touch& touch) const {
    for (Sprite* arrow : {next_.get(), previous_.get()}) {
        if (arrow->opacity() == kOpaque && arrow->isHit(touch.location)) return arrow;
    }
    return nullptr;
}

void Pager::turn(Sprite& arrow) {
    TapEffect(arrow);
    // The page is not checked against its limits here, so pass only an arrow that arrowAt has
    // returned.
    page_ += &arrow == next_.get() ? 1 : -1;
    showPage();
}

int Pager::pictureAt(const Touch& touch) const {
    const auto hit = std::ranges::find_if(
        pictures_, [&](const auto& picture) { return picture->isVisible() && picture->isHit(touch.location); });
    // The index counts through the whole list: with five to a page, the second picture of the
    // second page is 6.
    return hit == pictures_.end() ? -1 : static_cast<int>(hit - pictures_.begin());
}

void Pager::resetpanel() {
    for (const auto& picture : pictures_) {
        picture->setVisible(false);
    }
}

void Pager::showPage() {
    const int count = static_cast<int>(pictures_.size());
    for (int i = 0; i < count; ++i) {
        // Whole-number division gives the page: with four to a page, index 5 is on page 1.
        // perPage_ must not be 0.
        pictures_[i]->setVisible(i / perPage_ == page_);
    }
    previous_->setOpacity(page_ > 0 ? kOpaque : kDimmed);
    // With nine pictures, four to a page, page 1 still leads on because 8 is below 9, and page 2
    // does not.
    next_->setOpacity((page_ + 1) * perPage_ < count ? kOpaque : kDimmed);
}

}  // namespace dandrelle
