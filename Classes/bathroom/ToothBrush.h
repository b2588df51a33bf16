#pragma once

#include "bathroom/CareTool.h"

namespace dandrelle {

/// The tooth brush. The foam on her lips is its progress, so her teeth must be brushed in one go. Afterwards she still
/// opens her mouth for it.
class ToothBrush : public CareTool {
public:
    explicit ToothBrush(const Bath& bath);

    /// Carries the foam, as it is, on her present skeleton.
    void attach();

private:
    void onPickedUp(Vec2 finger) override;
    void openHerMouth() const;
    bool work(Vec2 finger) override;
    void onDone() override;
    void onReleased() override;

    Ptr<Sprite> Teeth_Bubbles_Sprite;
    /// Unseen; its box is the bristles.
    Ptr<Sprite> Brush_Marker;
};

}  // namespace dandrelle
