#pragma once

#include <limits>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Label;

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
    EditBox(Size size, const std::string& backingPicture);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setPlaceholder(std::string text);
    void setFont(std::string name, float size);
    void setFontColor(Color color);
    /// In characters, not bytes. An emoji that does not fit whole is left out whole, and backspace takes it whole; a
    /// keystroke that does not fit is left out, so typing never shortens the text.
    void setMaxLength(int characters);
    /// The delegate must outlive the box's time in the running scene.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    /// A box that was being edited gives way, without a word to its delegate; so does one that leaves the scene.
    void openKeyboard();
    /// Ends the editing and tells the delegate; nothing when the box is not being edited.
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    void onExit() override;

protected:
    /// Ends the editing without a word to the delegate; nothing when the box is not being edited.
    void stopEditing();

private:
    friend class Dispatcher;

    /// Above the frames and buttons that an owner adds.
    static constexpr int kTextZOrder = 1000;

    void type(std::string text);
    void eraseLastCharacter();
    void pressReturn();
    void edit(std::string text);
    void layOut();

    std::string text_;
    std::string placeholder_;
    Color color_ = kWhite;
    int maxLength_ = std::numeric_limits<int>::max();
    bool editing_ = false;
    EditBoxDelegate* delegate_ = nullptr;
    Ptr<Label> label_;
    Ptr<Node> caret_;
};

}  // namespace engine
