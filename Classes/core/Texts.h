#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dandrelle {

/// A language that the player can choose.
struct Language {
    /// Its position in `Language_Codes`.
    int id;
    std::string_view titlePicture;
};

/// In the order of the language popup's buttons.
inline constexpr std::array<Language, 11> kLanguages{{
    {54, "MS_Chinese(Simplified).png"},
    {19, "MS_French.png"},
    {10, "MS_German.png"},
    {15, "MS_Spanish.png"},
    {41, "MS_Russian.png"},
    {29, "MS_Korean.png"},
    {26, "MS_Japanese.png"},
    {34, "MS_Dutch.png"},
    {2, "MS_Arabic.png"},
    {21, "MS_Hindi.png"},
    {13, ""},
}};

/// Sets `LanguageID`: the player's choice if there is one, else the device's language.
void refreshLanguage();
bool isEnglish();
/// The picture of the game's title in the current language. Empty for English, whose title is made of several, and
/// for a language that cannot be chosen.
std::string_view titlePicture();

/// The English sentence in the current language, or as it stands when the dictionary lacks it.
std::string ZuqMultiLanguageString(std::string_view sentence);

}  // namespace dandrelle
