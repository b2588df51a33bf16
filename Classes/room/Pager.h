#pragma once

#include <vector>

#include "core/Common.h"

namespace dandrelle {

/// Shows a row of pictures one page at a time, between two arrows that dim where they lead nowhere.
class Pager {
public:
    Pager() = default;
    /// Adds the arrows to the strip.
    Pager(Node& strip, Vec2 previousAt, Vec2 nextAt, float arrowScale = 1);

    /// Hides the last row and shows the first page of this one. If that is all, the arrows take the given opacity.
    void show(std::vector<Ptr<Sprite>> pictures, int perPage, int lonePageOpacity = 0);
    /// The arrow under the touch, if it leads somewhere.
    Sprite* arrowAt(const Touch& touch) const;
    /// Turns the page in that arrow's direction.
    void turn(Sprite& arrow);
    /// The index of the shown picture under the touch, or -1.
    int pictureAt(const Touch& touch) const;
    void hidePreviousArrow() { previous_->setOpacity(0); }

private:
    /// Hides the whole row.
    void resetpanel();
    void showPage();

    Ptr<Sprite> previous_;
    Ptr<Sprite> next_;
    std::vector<Ptr<Sprite>> pictures_;
    int perPage_ = 1;
    int page_ = 0;
};

}  // namespace dandrelle
