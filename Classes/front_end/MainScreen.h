#pragma once

#include "core/Creatable.h"
#include "front_end/FrontEndScreen.h"
#include "front_end/GameTitle.h"
#include "front_end/StandingBaby.h"

namespace dandrelle {

/// The title screen. It opens the saved game, and leads into the tutorials the first time and to the map after that.
class MainScreen : public FrontEndScreen, public Creatable<MainScreen> {
public:
    MainScreen() : FrontEndScreen("MainScreen") {}
    bool init() override;

    /// Starts the music again, under the spoken title.
    void Start_Vocal() override;

private:
    // Set-up
    void showCustomPopup();
    void addBackground();
    void addBaby();
    void addButterfly();
    void addButtons();
    Ptr<Sprite> addBottomButton(std::string_view picture, Vec2 start, float x, float wait);
    void addBird();

    // Timers
    void Touchenable() { Touch_Enable(); }
    /// Starts the idle loops of the buttons and the title.
    void Effect();
    void GenerateCloudAnimation();
    void ShowMoreApp();
    void navigate();

    // Input
    bool onTouchesBegan(const Touch& touch) override;
    void logTouchEnd(const Touch& touch) const override;
    void onBackKey() override;
    void share();
    void showButtons(bool shown);
    void chooseLanguage();
    void switchVoices();
    void switchMusic();
    void play();

    /// Also the busy timer: touches are ignored while it runs an action.
    Ptr<Sprite> background_;
    Ptr<ParticleSystem> burst_;
    Ptr<StandingBaby> baby_;
    std::unique_ptr<GameTitle> title_;
    Ptr<Sprite> playButton_;
    Ptr<Sprite> shareButton_;
    Ptr<Sprite> voiceToggle_;
    Ptr<Sprite> musicToggle_;
    Ptr<Sprite> languageButton_;
};

}  // namespace dandrelle
