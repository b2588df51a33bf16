#pragma once

#include <functional>

#include "core/Common.h"
#include "engine/input/EditBox.h"

namespace dandrelle {

/// The box in which the player types the baby's name. It gives the name once, and then leaves.
class NameBox : public EditBox, private EditBoxDelegate {
public:
    /// `named` is called when the end of editing has given her the name.
    explicit NameBox(std::function<void()> named);
    bool init() override;
    static Ptr<NameBox> addTo(Node& screen, std::function<void()> named);

    /// Until the name has been taken or the box dismissed.
    bool isOpen() const { return open_; }
    void OpenKeyboard();
    Sprite& closeButton() { return *closeButton_; }
    /// What the close button does: ends the typing and takes the name as it stands. The box stays where it is.
    void confirm();
    void slideAway();
    /// Hides the box, for a screen or card that goes. A name that is being typed is taken, and nobody is told.
    void dismiss();

private:
    /// The end of editing, when the player closes the keyboard: takes the name, slides away and tells the owner.
    void editBoxEditingDidEnd(EditBox& box) override;
    void addDecoration();
    /// The box is done with. The typing ends without an end of editing, so the caller says whether the name is taken.
    void stopTyping();
    void takeName();

    std::function<void()> named_;
    Ptr<Sprite> closeButton_;
    bool open_ = true;
};

}  // namespace dandrelle
