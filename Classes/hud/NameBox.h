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
    /// What the close button does: ends the editing and takes the name as it stands. The box stays where it is.
    void confirm();
    void slideAway();
    /// Hides the box. Only a name that is being typed is taken.
    void dismiss();

private:
    void editBoxEditingDidEnd(EditBox& box) override;
    void addDecoration();
    void close();
    void takeName();

    std::function<void()> named_;
    Ptr<Sprite> closeButton_;
    bool open_ = true;
};

}  // namespace dandrelle
