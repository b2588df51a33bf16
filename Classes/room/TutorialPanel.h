#pragma once

#include "core/Sounds.h"

namespace dandrelle {

/// The card on which a tutorial says what to do, in red text and aloud, with its Next and Skip buttons.
class TutorialPanel : public Sprite {
public:
    struct Layout {
        Vec2 at;
        int z;
        float fontSize;
        /// The centre of the text's box, on the card.
        Vec2 textAt;
        /// The first text is shrunk to this width, and later ones keep its size.
        float fitWidth;
        /// A height of 0 follows the text.
        Size textBox;
    };

    TutorialPanel() : Sprite("congrates_bg3.png") {}
    static Ptr<TutorialPanel> addTo(Node& parent, const Layout& layout, std::string text);

    void setText(std::string text);
    /// Shrinks the text as it stands to this width; the texts after it keep the smaller font.
    void fitText(float width);
    Voice& voice() { return voice_; }
    /// Says the line unless the gate is busy, and keeps the gate busy for a while.
    void sayThroughGate(Node& gate, std::string_view line, float seconds);

    Sprite& nextButton() { return *Next_Button; }
    Sprite& skipButton() { return *Skip_Button; }

private:
    Ptr<Label> Panel_Label;
    Ptr<Sprite> Next_Button;
    Ptr<Sprite> Skip_Button;
    Voice voice_;
};

}  // namespace dandrelle
