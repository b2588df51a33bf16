#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox& /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox& /*box*/) {}
    virtual void editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox& /*box*/) {}
};

/// One line of editable text on a nine-slice picture, anchored at its centre. Enter ends the editing.
/// It listens to no touch: its owner opens the keyboard. Typing goes on while the dispatcher is off.
class EditBox : public Node {
public:
    EditBox(Size size, std::string backingPicture);

    const std::string& text() const;
    void setText(std::string text);
    void setPlaceholder(std::string text);
    void setFont(std::string name, float size);
    void setFontColor(Color color);
    /// In characters, not bytes.
    void setMaxLength(int characters);
    /// The delegate must outlive the box's time in the running scene.
    void setDelegate(EditBoxDelegate* delegate);

    void openKeyboard();
    /// Ends the editing and tells the delegate; nothing when the box is not being edited.
    void closeKeyboard();
    bool isEditing() const;
};

}  // namespace engine
