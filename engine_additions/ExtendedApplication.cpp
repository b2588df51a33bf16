/*
 * Turns the device's language into its index in the code table, and passes the advertisement
 * request on to Java.
 */
#include "engine_additions/ExtendedApplication.h"

#include <algorithm>

#include "engine/platform/JavaBridge.h"

namespace dandrelle {

int ExtendedApplication::getCurrentLanguageID() {
    const auto* code = std::ranges::find(Language_Codes, engine::deviceLanguage());
    // "de" gives 10; a code not in the table gives 13.
    return code == Language_Codes.end() ? kEnglish : static_cast<int>(code - Language_Codes.begin());
}

void ExtendedApplication::ShowFullScreenAd() {
    engine::javaBridge().callStatic({"org/ventrix/lib/VentrixActivity", "showInterstitialAd", "()V"}, {});
}

}  // namespace dandrelle
