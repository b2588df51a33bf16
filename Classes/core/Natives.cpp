/*
 * Turns calls from the host into changes of the view scale, a stored advert setting or a log line.
 */
#include "core/Natives.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Keys.h"
#include "core/demoClass.h"
#include "engine/platform/Application.h"

namespace dandrelle {

namespace {

/// The number that the text starts with, held within the range of an int.
int leadingNumber(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // The copy supplies the terminating zero that strtoll needs and a string_view need not have.
    // Reading stops at the first character that is not a digit, so "45abc" gives 45.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // The wider type makes the clamp possible before the cast: "3000000000" ends as 2147483647
    // instead of wrapping round.
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

void noteVideoAd(const std::string& message, bool available) {
    showMessageBox(message, message);
    store().setBool(keys::kVideoAdAvailable, available);
    store().flush();
}

}  // namespace

void natives::ScaleMyView(std::string_view n) {
    const int percent = leadingNumber(n);
    // The 1 is added after the conversion to float, because adding it to the highest int would
    // overflow. "49" gives 50.
    ScalePixels = static_cast<float>(percent) + 1;
    demoClass::ScaleMyView_Global();
    logDebug(getFormatedString("%d View Scale", percent));
}

void natives::isAdColonyAdAvailable() {
    noteVideoAd("AdColony ad Available", true);
}

void natives::AdColonyVideoShown() {
    noteVideoAd("AdColony Video Compelte", false);
}

void natives::saveShareCallback() {
    logDebug("Sharing Done");
}

}  // namespace dandrelle
