/*
 * Stands in for the platform services on desktop by tracing each call; the one piece of state is
 * the analytics flag, which build and start set and stop clears.
 */
#include "app/DesktopServices.h"

#include "platform/core/Debug.h"

namespace app {

using platform::Debug;

void DesktopServices::initSocial() {
    Debug::trace("services: no share sheets on desktop");
}
void DesktopServices::initGameServices(ProfileGate&) {
    Debug::trace("services: no game services on desktop");
}
void DesktopServices::initAdConversion(const std::string& conversionId, const std::string&,
                                       const std::string&) {
    // Says only whether an id was given, so the id itself stays out of the trace.
    Debug::trace(std::string("services: advert conversion tracking ") +
                 (conversionId.empty() ? "has no conversion id in this build" : "set up"));
}
void DesktopServices::reportInstall(const std::string&) {
    Debug::trace("services: install report skipped on desktop");
}
void DesktopServices::buildAnalytics() {
    // Building already counts as starting the session, so analyticsRunning() is true from here
    // without startAnalyticsSession(); a later start leaves the flag as it is and traces again.
    _analytics = true;
    Debug::trace("services: analytics session started");
}
void DesktopServices::startAnalyticsSession() {
    _analytics = true;
    Debug::trace("services: analytics session started");
}
void DesktopServices::stopAnalyticsSession() {
    _analytics = false;
    Debug::trace("services: analytics session stopped");
}
void DesktopServices::initRating(const std::string&, int interval, int firstInterval) {
    Debug::trace("services: rating prompt every " + std::to_string(interval) + " actions, first after " +
                 std::to_string(firstInterval));
}
void DesktopServices::setAdvertKeys(const std::string&, const std::string&) {
    Debug::trace("services: advert keys given");
}

}  // namespace app
