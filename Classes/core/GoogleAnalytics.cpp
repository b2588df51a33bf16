/*
 * Forwards analytics calls from C++ to static methods of one Java class. Each public method hands
 * its arguments to a bridge function, which adds the Java method's name and JNI signature, and
 * every bridge ends in `report`, which makes the call. No state is kept and nothing is returned,
 * so a caller cannot tell whether a report went through; a failure shows only in the debug log.
 */
#include "core/GoogleAnalytics.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"

namespace dandrelle {

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni";

// JNI finds a static method by name and signature together, so both must match the Java
// declaration exactly, and the arguments must follow the signature's order.
void report(const std::string& method, const char* signature, const std::vector<engine::JavaArgument>& arguments) {
    if (!engine::javaBridge().callStatic({"org/ventrix/lib/VentrixGoogleAnalytics", method, signature}, arguments)) {
        engine::logDebug("Failed to find static method of " + method, kLogTag);
    }
}

// One bridge for each method of the Java class, named after it.

void Java_org_ventrix_lib_VentrixGoogleAnalytics_setTrackerWithTrackingIdJni(const std::string& id) {
    report("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void Java_org_ventrix_lib_VentrixGoogleAnalytics_sendScreenJni(const std::string& name) {
    // Logged before the call, so this line appears even when the call then fails.
    engine::logDebug("called", kLogTag);
    report("sendScreen", "(Ljava/lang/String;)V", {name});
}

void Java_org_ventrix_lib_VentrixGoogleAnalytics_setTrackUncaughtExceptionsJni(bool on) {
    // `Z` is JNI's code for a boolean, and `V` for a method that returns nothing.
    report("setTrackUncaughtExceptions", "(Z)V", {on});
}

void Java_org_ventrix_lib_VentrixGoogleAnalytics_setDispatchIntervalJni(int seconds) {
    report("setDispatchInterval", "(I)V", {seconds});
}

void Java_org_ventrix_lib_VentrixGoogleAnalytics_sendEventJni(const std::string& category, const std::string& action,
                                                              const std::string& label, int value) {
    // Three strings, then an `I` for the int. A change to the parameters needs the same change in
    // the signature and in the list.
    report("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {category, action, label, value});
}

void Java_org_ventrix_lib_VentrixGoogleAnalytics_setCustomDimensionJni(int index, const std::string& value) {
    // The int comes first here, in the signature as in the list.
    report("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    Java_org_ventrix_lib_VentrixGoogleAnalytics_setTrackerWithTrackingIdJni(id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    Java_org_ventrix_lib_VentrixGoogleAnalytics_sendScreenJni(name);
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    Java_org_ventrix_lib_VentrixGoogleAnalytics_setTrackUncaughtExceptionsJni(on);
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    Java_org_ventrix_lib_VentrixGoogleAnalytics_setDispatchIntervalJni(seconds);
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    Java_org_ventrix_lib_VentrixGoogleAnalytics_sendEventJni(category, action, label, value);
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    Java_org_ventrix_lib_VentrixGoogleAnalytics_setCustomDimensionJni(index, value);
}

}  // namespace dandrelle
