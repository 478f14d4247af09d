#include "controller/RatingManager.h"

#include <cmath>
#include <stdexcept>

#include "controller/PlatformFlags.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

using nlohmann::json;

namespace controller {

namespace {
// The live manager, which made itself the one instance.
RatingManager*& live() {
    static RatingManager* manager = nullptr;
    return manager;
}

// A stored number, or 0 when it is missing or not a number.
double storedNumber(const platform::LocalStore& store, const char* key) {
    const json& v = store.get(key);
    if (!v.is_number()) return 0;
    double d = v.get<double>();
    return std::isfinite(d) ? d : 0;
}

std::string withId(std::string link, const std::string& id) {
    auto at = link.find("{id}");
    if (at != std::string::npos) link.replace(at, 4, id);
    return link;
}
}  // namespace

RatingManager::RatingManager(Ports ports) : _ports(std::move(ports)) {
    if (live()) throw std::logic_error("cannot create RatingManager singleton twice");
    live() = this;
}

RatingManager::~RatingManager() {
    if (live() == this) live() = nullptr;
}

RatingManager* RatingManager::instance() {
    return live();
}

int64_t RatingManager::now() const {
    if (platform::NativeStage::exists()) return platform::NativeStage::instance().clock().wallMillis();
    throw std::logic_error("the rating schedule needs the native stage's clock");
}

void RatingManager::init(const std::string& iosId, double actionsInterval, double firstActionsInterval,
                         double hoursInterval) {
    _iosId = iosId;
    _actionsInterval = actionsInterval;
    _firstActionsInterval = firstActionsInterval;
    _hoursInterval = hoursInterval;
    auto opened = platform::LocalStore::open(STORE_NAME);
    if (!opened.message.empty()) platform::Debug::trace("rating: " + opened.message);
    _store = std::move(opened.store);

    _actions = static_cast<int64_t>(storedNumber(*_store, "actions"));
    if (_actions == 0) storeCount();
    if (storedNumber(*_store, "nextTimeStamp") == 0)
        _store->set("nextTimeStamp", now() + static_cast<int64_t>(_hoursInterval * HOURS_MILLI));
    flush();
}

bool RatingManager::incrementActions() {
    if (!_store) throw std::logic_error("RatingManager::init must run before incrementActions");
    if (_actions < 0) return false;
    ++_actions;
    // fmod keeps an interval of 0 harmless: NaN never matches, so the user is never asked.
    double slot = std::fmod(static_cast<double>(_actions), _actionsInterval);
    if (slot == std::fmod(_firstActionsInterval, _actionsInterval)) {
        int64_t t = now();
        if (static_cast<double>(t) > storedNumber(*_store, "nextTimeStamp")) {
            _store->set("nextTimeStamp", t + static_cast<int64_t>(_hoursInterval * HOURS_MILLI));
            storeCount();
            flush();
            return true;
        }
        // Too early: the next action lands on this slot again and asks whether the time has come.
        --_actions;
    }
    storeCount();
    flush();
    return false;
}

void RatingManager::noMoreRating() {
    _actions = -1;
    if (_store) {
        storeCount();
        flush();
    }
    if (IProfile* p = _ports.profile ? _ports.profile() : nullptr) p->rateApps();
}

void RatingManager::gotoApplicationPage() {
    std::string link;
    auto setting = [this](const char* key) {
        return _ports.settings ? _ports.settings->get(key).value_or("") : std::string();
    };
    if (PlatformFlags::isIOS()) {
        bool ios7 = PlatformFlags::osText().find("iPhone OS 7") != std::string::npos;
        link = withId(setting(ios7 ? settings::IOS_APP_PAGE_URL : settings::IOS_REVIEW_URL), _iosId);
    } else if (PlatformFlags::isAndroid()) {
        link = withId(setting(settings::ANDROID_DETAILS_URL), setting(settings::ANDROID_APP_ID));
    } else {
        return;
    }
    if (link.empty()) {
        platform::Debug::trace("rating: no store link in the build settings");
        return;
    }
    if (_ports.urls) _ports.urls->openUrl(link);
}

json RatingManager::ratingData() const {
    return _store ? _store->data() : json::object();
}

void RatingManager::storeCount() {
    _store->set("actions", _actions);
}

void RatingManager::flush() {
    auto r = _store->flush();
    if (!r.ok) platform::Debug::trace("rating: write failed (" + r.error + "); retried at the next change");
}

}  // namespace controller
