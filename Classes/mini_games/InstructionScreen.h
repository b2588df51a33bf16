#pragma once

#include "core/Common.h"

namespace dandrelle {

/// The picture that shows how a game is played, with the game's title and a button to skip it.
/// It waits to the right of the window.
class InstructionScreen : public Sprite {
public:
    struct Plan {
        std::string_view picture;
        std::string_view shortScreenPicture;
        int z;
        /// The title in English.
        std::string_view titlePicture;
        Vec2 titlePictureAt;
        /// The title in every other language.
        std::string_view title;
        float titleSize = 80;
        Size titleBox{350, 200};
        bool titleHasShadow = true;
        /// What the narrator says about the game.
        std::string_view voice;
        float voiceSeconds;
    };

    /// The plan must outlive the screen.
    explicit InstructionScreen(const Plan& plan);
    bool init() override;

    /// An action for this picture: after a second it slides in, runs `onArrival` if there is one, sways, and leaves.
    static ActionPtr visit(ActionPtr onArrival = nullptr);
    ActionPtr voice() const;
    /// Ends the visit now.
    void dismiss();
    Sprite& skipButton() { return *skipButton_; }

private:
    void addTitleLabel();

    const Plan& plan_;
    Ptr<Sprite> skipButton_;
};

}  // namespace dandrelle
