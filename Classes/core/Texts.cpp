/*
 * Keeps the current language in the global `LanguageID` and finds text and the title picture for
 * it. A sentence lookup refreshes the id first; the other two queries use the value as it was last
 * set.
 */
#include "core/Texts.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Keys.h"
#include "engine_additions/ExtendedApplication.h"

namespace dandrelle {

void refreshLanguage() {
    LanguageID = store().getBool(keys::kHasChosenLanguage) ? store().getInt(keys::kChosenLanguage)
                                                           : ExtendedApplication::getCurrentLanguageID();
}

bool isEnglish() {
    return LanguageID == kEnglish;
}

std::string_view titlePicture() {
    // Id 13 is listed with an empty name, so it ends the same way as an id that is missing.
    const auto* language = std::ranges::find(kLanguages, LanguageID, &Language::id);
    return language == kLanguages.end() ? "" : language->titlePicture;
}

std::string ZuqMultiLanguageString(std::string_view sentence) {
    refreshLanguage();
    const std::string& text = towerPositions[sentence].at(static_cast<std::size_t>(LanguageID)).text();
    return text.empty() ? std::string(sentence) : text;
}

}  // namespace dandrelle
