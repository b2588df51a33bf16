#pragma once

#include <array>
#include <string_view>

#include "engine/platform/Application.h"

namespace dandrelle {

/// A code's position is its language number.
inline constexpr std::array<std::string_view, 55> Language_Codes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

inline constexpr int kEnglish = 13;

/// The engine's application, with what this game adds to it.
class ExtendedApplication : public engine::Application {
public:
    /// The language number of the device's language; English when the table lacks it.
    static int getCurrentLanguageID();
    /// Asks the activity for a full-screen advertisement.
    static void ShowFullScreenAd();
};

}  // namespace dandrelle
