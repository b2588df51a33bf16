#pragma once

#include "core/Creatable.h"
#include "core/ModalFlag.h"
#include "core/ScreenLayer.h"

namespace dandrelle {

/// The celebration of a new level. While it is open it swallows every touch; closed, it lingers unseen on the HUD.
class LevelUpgrade : public ScreenLayer, public Creatable<LevelUpgrade> {
public:
    LevelUpgrade() : ScreenLayer("LevelUpgrade") {}
    bool init() override;

    /// These switch only the popup's own listener.
    void Touch_Disable() override { touchListener().enabled = false; }
    void Touch_Enable() override { touchListener().enabled = true; }
    void Tap_Sound() override;

private:
    bool onTouchesBegan(const Touch& touch) override;
    void addContent();
    void close();

    Ptr<ModalFlag> openFlag_;
    Ptr<Layer> content_;
    Ptr<Sprite> closeButton_;
};

}  // namespace dandrelle
