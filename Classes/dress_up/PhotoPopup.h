#pragma once

#include "core/ModalFlag.h"

namespace dandrelle {

/// The camera's flash, and the frame in which the new photo can be saved to the gallery. It starts hidden.
class PhotoPopup : public Node {
public:
    bool init() override;

    bool isOpen() const { return openFlag_->isRaised(); }
    /// While it opens or closes it takes no tap, and no new photo.
    bool isMoving() const { return card_->isBusy(); }

    void flash();
    void open(Ptr<Texture> photo);
    void close(float wait);
    /// A touch while it is open.
    void touch(const Touch& touch);

private:
    Ptr<ModalFlag> openFlag_;
    Ptr<Sprite> PhotoBackdrop;
    Ptr<Sprite> card_;
    Ptr<Sprite> Photo;
    Ptr<Sprite> CloseButton;
    Ptr<Sprite> SaveButton;
    Ptr<Sprite> CameraFlash;
};

}  // namespace dandrelle
