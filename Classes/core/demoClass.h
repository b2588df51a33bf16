#pragma once

#include <string>

namespace dandrelle {

/// The picture that is handed over for sharing or saving, in the writable directory.
inline constexpr const char* kSavedPicture = "Image_Save.png";

/// The game's calls to the activity that hosts it. A method that the activity lacks is skipped silently.
class demoClass {
public:
    /// Hands the back key to the activity.
    static void getInstance();
    static void ZUQPromotion_ShowMoreButton();
    static void ZUQPromotion_HideMoreButton();
    static void ZUQPromotion_ShowHomeScreenPopup(bool shown);
    static void My_LanguageCodeIs(int language);
    static void Open_Share_Sheet();
    static void Photo_Save(const std::string& file);
    static void ShowFullScreenAd();
    /// Squeezes the running scene to `ScalePixels` per cent of its height.
    static void ScaleMyView_Global();

    // Not used by any screen.
    static void setMultiTouchOn(bool on);
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    static float GetAdScaleRatio();
    // The activity sees to these by itself.
    static void LoadZUQPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const std::string& /*name*/) { return false; }
};

}  // namespace dandrelle
