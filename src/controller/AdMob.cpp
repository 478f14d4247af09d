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

// What the class-wide calls share between binding and reset.
struct State {
    platform::INativeExtensions* extensions = nullptr;  // handed to the next instance
    std::unique_ptr<AdMob> instance;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void AdMob::bind(platform::INativeExtensions* extensions) {
    state().extensions = extensions;
}

AdMob& AdMob::getInstance() {
    if (!state().instance) state().instance = std::make_unique<AdMob>(Lock{});
    return *state().instance;
}

void AdMob::reset() {
    state().instance.reset();
    state().extensions = nullptr;
}

AdMob::AdMob(Lock) {
    if (!isAdMobSupported()) return;
    if (auto* extensions = state().extensions)
        ServiceGuard::run(
            "conversion tracking", {[this, extensions] {
                _context = extensions->createContext(EXTENSION_ID, "");
                if (!_context) return;
                _context->addEventListener(
                    platform::ExtensionContext::STATUS,
                    [](platform::Event& e) {
                        if (const auto* s = e.dataAs<platform::ExtensionStatus>())
                            platform::Debug::trace("conversion tracking: " + s->level + " " + s->code);
                    },
                    platform::ListenerOptions{0, this});
            }});
    if (!_context) platform::Debug::trace(std::string("conversion tracking: no context for ") + EXTENSION_ID);
}

AdMob::~AdMob() {
    if (!_context) return;
    _context->removeListenersOf(this);
    _context->dispose();
}

bool AdMob::isAdMobSupported() const {
    return PlatformFlags::manufacturer().find("iOS") != std::string::npos;
}

void AdMob::init(const std::string& conversionId, const std::string& label, const std::string& value) {
    if (!isAdMobSupported() || !_context) return;
    ServiceGuard::run("conversion tracking start", {[&] {
                          _context->call("initAdMob", {conversionId, label, value});
                      }});
}

void AdMob::start(const platform::BuildSettings& settings) {
    init(settings.advertConversionId(), settings.advertConversionLabel(), "0");
}

}  // namespace controller
