#pragma once

#include "core/Common.h"

namespace dandrelle {

/// The bubble beside the baby that shows the room she wishes for. Closed, it has no size and takes no tap.
class ThoughtBubble : public Sprite {
public:
    struct Plan {
        Vec2 at;
        Vec2 besideGirl;
        int z;
        /// Whether it opens with a pop.
        bool audible = true;
    };

    explicit ThoughtBubble(const Plan& plan);
    bool init() override;

    /// Opens with her wish, unless she sleeps.
    void Popup_open();
    void openAfter(float seconds);
    void cancelOpening();
    void close();
    /// The answer to a tap.
    void flash();

private:
    Plan plan_;
    Ptr<Sprite> Think_Icon;
};

}  // namespace dandrelle
