#include "core/GoogleAnalytics.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"

namespace dandrelle {

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni";

void report(const std::string& method, const char* signature, const std::vector<engine::JavaArgument>& arguments) {
    if (!engine::javaBridge().callStatic({"org/ventrix/lib/VentrixGoogleAnalytics", method, signature}, arguments)) {
        engine::logDebug("Failed to find static method of " + method, kLogTag);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    report("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::logDebug("called", kLogTag);
    report("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    report("setTrackUncaughtExceptions", "(Z)V", {on});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    report("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    report("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {category, action, label, value});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    report("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

}  // namespace dandrelle
