/*
 * Keeps one instance, made on first use, that reports conversions through a bound tracker. The
 * constructor copies the tracker pointer and asks it for a context, and init() does nothing
 * without that context, so bind() has to come before the first getInstance(). Calls to the tracker
 * run inside ServiceGuard.
 */
#include "controller/AdMob.h"

#include "controller/PlatformFlags.h"
#include "controller/ServiceGuard.h"
#include "platform/core/Debug.h"

namespace controller {

namespace {
struct State {
    IConversionTracker* tracker = nullptr;  // handed to the next instance
    std::unique_ptr<AdMob> instance;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void AdMob::bind(IConversionTracker* tracker) {
    // The pointer is not owned and must outlive the instance. An instance already made keeps the
    // tracker it was built with.
    state().tracker = tracker;
}

AdMob& AdMob::getInstance() {
    if (!state().instance) state().instance = std::make_unique<AdMob>(Lock{});
    return *state().instance;
}

void AdMob::reset() {
    // The binding goes too, so bind again before the next getInstance().
    state().instance.reset();
    state().tracker = nullptr;
}

AdMob::AdMob(Lock) : _tracker(state().tracker) {
    if (!isAdMobSupported()) return;
    if (_tracker)
        ServiceGuard::run("conversion tracking", {[this] {
                              _context = _tracker->createContext(
                                  EXTENSION_ID, [](const std::string& code, const std::string& level) {
                                      platform::Debug::trace("conversion tracking: " + level + " " + code);
                                  });
                          }});
    if (!_context) platform::Debug::trace(std::string("conversion tracking: no context for ") + EXTENSION_ID);
}

bool AdMob::isAdMobSupported() const {
    return PlatformFlags::manufacturer().find("iOS") != std::string::npos;
}

void AdMob::init(const std::string& conversionId, const std::string& label, const std::string& value) {
    // The context is only ever set through a non-null tracker, so checking it covers _tracker as
    // well.
    if (!isAdMobSupported() || !_context) return;
    ServiceGuard::run("conversion tracking start", {[&] {
                          _tracker->call("initAdMob", {conversionId, label, value});
                      }});
}

void AdMob::start(const ISettings& settings) {
    // Settings that are not set are passed on as empty strings.
    init(settings.get(settings::CONVERSION_ID).value_or(""),
         settings.get(settings::CONVERSION_LABEL).value_or(""), "0");
}

}  // namespace controller
