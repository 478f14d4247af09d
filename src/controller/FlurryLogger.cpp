/*
 * Passes logged events to the analytics service, with the user identified by an id made from the
 * device id and a salt. The constructor configures the service and opens the first session, so a
 * built logger can send at once. After that, context() supplies the profile figures and
 * internalLogEvent() checks and forwards an event's parameters.
 */
#include "controller/FlurryLogger.h"

#include <stdexcept>

namespace controller {

FlurryLogger::FlurryLogger(Ports ports, const std::string& appVersion) : _ports(std::move(ports)) {
    // The profile source is not required here, because context() copes without one. The test reads
    // _ports, since the parameter has already been moved from.
    if (!_ports.analytics || !_ports.deviceId || !_ports.settings)
        throw std::invalid_argument("FlurryLogger needs its analytics, device-id and settings services");
    platform::IAnalytics& analytics = *_ports.analytics;
    analytics.setAppVersion(appVersion);
    analytics.setApiKey("ios", _ports.settings->analyticsApiKey("ios"));
    analytics.setApiKey("android", _ports.settings->analyticsApiKey("android"));
    // The version, keys and user id are all set before startSession(), so the session opens with
    // them in place.
    _deviceId = _ports.deviceId->deviceId(_ports.settings->deviceIdSalt());
    analytics.setUserId(_deviceId);
    analytics.startSession();
    analytics.setSendEventsOnPause(true);
    _context = {{"gp", 0}, {"level", 0}, {"nb_game_played", ""}, {"chosen_team", ""}, {"user_id", _deviceId}};
}

void FlurryLogger::stopSession() {
    _ports.analytics->stopSession();
}

void FlurryLogger::startSession() {
    _ports.analytics->startSession();
}

nlohmann::json FlurryLogger::context() {
    // Before the profile exists the last known values stay.
    if (IProfile* p = _ports.profile ? _ports.profile() : nullptr) {
        // These writes go into the member, which is how the last values survive for a later call
        // that finds no profile.
        _context["gp"] = p->gp();
        _context["level"] = p->level();
        _context["nb_game_played"] = "quick:" + std::to_string(p->quickGamePlayed()) +
                                     ", story:" + std::to_string(p->storyGamePlayed()) +
                                     ",multi:" + std::to_string(p->multiGamePlayed()) +
                                     ",world_cup:" + std::to_string(p->worldCupGamePlayed());
        _context["chosen_team"] = p->teamName();
    }
    _context["user_id"] = _deviceId;
    return _context;
}

void FlurryLogger::internalLogEvent(const std::string& event, const nlohmann::json& params) {
    size_t count = params.is_object() ? params.size() : 0;
    // Exactly MAX_PARAMS still passes. Parameters that are not an object count as 0 and go out as
    // an empty object.
    if (count > MAX_PARAMS) throw std::invalid_argument("too much params");
    // The service keeps the parameters in the order they were added; ours come sorted by name.
    nlohmann::ordered_json sent = nlohmann::ordered_json::object();
    if (params.is_object())
        for (auto it = params.begin(); it != params.end(); ++it) sent[it.key()] = *it;
    _ports.analytics->logEvent(event, sent);
}

}  // namespace controller
