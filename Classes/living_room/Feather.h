#pragma once

#include "baby/Baby.h"
#include "core/ScreenLayer.h"

namespace dandrelle {

/// The feather on the mantel, which the player tickles the baby with. Points are in the screen's space.
class Feather {
public:
    Feather(ScreenLayer& screen, Sprite& sprite, Ptr<Sprite> shadow)
        : screen_(screen), sprite_(sprite), shadow_(std::move(shadow)) {}

    Sprite& sprite() { return sprite_; }
    bool isAt(Vec2 point) const { return sprite_.boundingBox().contains(point); }
    bool isHeld() const { return held_; }

    void pickUp(Vec2 finger);
    void follow(Vec2 finger);
    /// Whether its tip, held by that finger, is on her tummy.
    bool tickles(const Baby& baby, Vec2 finger) const;
    /// Sends it back to the mantel.
    void release();

private:
    ScreenLayer& screen_;
    Sprite& sprite_;
    Ptr<Sprite> shadow_;
    bool held_ = false;
};

}  // namespace dandrelle
