#include "controller/AdMob.h"

#include <type_traits>

#include "controller/PlatformFlags.h"
#include "controller/ServiceGuard.h"
#include "platform/core/Debug.h"

namespace controller {

namespace {
// Only getInstance() makes one: neither a default constructor nor a `{}` standing in for the lock.
template <class T>
concept BuiltFromBraces = requires {
    T({});
};
static_assert(!std::is_default_constructible_v<AdMob>);
static_assert(!BuiltFromBraces<AdMob>);

IConversionTracker* g_tracker = nullptr;
std::unique_ptr<AdMob> g_instance;
}  // namespace

void AdMob::bind(IConversionTracker* tracker) {
    g_tracker = tracker;
}

AdMob& AdMob::getInstance() {
    if (!g_instance) g_instance = std::make_unique<AdMob>(Lock{});
    return *g_instance;
}

void AdMob::reset() {
    g_instance.reset();
    g_tracker = nullptr;
}

AdMob::AdMob(Lock) : _tracker(g_tracker) {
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
    if (!isAdMobSupported() || !_context) return;
    ServiceGuard::run("conversion tracking start", {[&] {
                          _tracker->call("initAdMob", {conversionId, label, value});
                      }});
}

void AdMob::start(const ISettings& settings) {
    init(settings.get(settings::CONVERSION_ID).value_or(""),
         settings.get(settings::CONVERSION_LABEL).value_or(""), "0");
}

}  // namespace controller
