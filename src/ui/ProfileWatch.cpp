#include "ui/ProfileWatch.h"

#include "mobile/cache/MobileCachable.h"
#include "model/Cache.h"
#include "model/UserSession.h"

namespace ui {

ProfileWatch::ProfileWatch(std::function<void()> onChange) : _onChange(std::move(onChange)) {}

ProfileWatch::~ProfileWatch() {
    stop();
}

model::UserSession* ProfileWatch::live() const {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

void ProfileWatch::start() {
    stop();
    _profile = live();
    if (!_profile) return;
    // Filed under this watch, so that removing them can never reach another listener.
    _profile->addEventListener(
        mobile::MobileCachable::CHANGE_EVENT,
        [this](platform::Event&) {
            if (_onChange) _onChange();
        },
        platform::ListenerOptions{0, this});
}

void ProfileWatch::stop() {
    // The profile it listened to may be gone (a new one may even stand at its address).
    if (_profile && _profile == live()) _profile->removeListenersOf(this);
    _profile = nullptr;
}

bool ProfileWatch::listening() const {
    return _profile && _profile == live();
}

}  // namespace ui
