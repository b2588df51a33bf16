#pragma once

#include <string_view>

namespace dandrelle {

/// What the game does when its host calls it. The native library exports these to Java.
namespace natives {

/// Squeezes the running scene to n + 1 per cent of its height. Text that starts with no number counts as 0.
void ScaleMyView(std::string_view n);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

}  // namespace natives

}  // namespace dandrelle
