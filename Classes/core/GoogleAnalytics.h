#pragma once

#include <string>

namespace dandrelle {

/// The game's reports to the host's analytics class. A method that it lacks is logged and skipped.
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);

    // Not used by any screen.
    static void setTrackUncaughtExceptions(bool on);
    static void setDispatchInterval(int seconds);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    static void setCustomDimension(int index, const std::string& value);
};

}  // namespace dandrelle
