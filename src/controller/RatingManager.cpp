/*
 * Decides when to ask the user for a rating and opens the store page. init() loads the action
 * count and the earliest next time from a local store, and incrementActions() asks when the count
 * falls on its slot and that time has passed. noMoreRating() ends the asking by setting the count
 * to -1. Count changes are written back to the store, so the schedule carries over between runs.
 */
#include "controller/RatingManager.h"

#include <cmath>
#include <stdexcept>

#include "controller/PlatformFlags.h"
#include "kw/utils/NumberReader.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

using nlohmann::json;

namespace controller {

namespace {
// The live manager, which made itself the one instance.
RatingManager*& live() {
    // This pointer does not own the manager; the constructor sets it and the destructor clears it.
    static RatingManager* manager = nullptr;
    return manager;
}

int64_t storedNextTimeStamp(const platform::LocalStore& store) {
    return kw::NumberReader::wholeOr(store.data(), "nextTimeStamp", 0, 0, RatingManager::LAST_TIMESTAMP_MS,
                                     "rating");
}

std::string withId(std::string link, const std::string& id) {
    // Replaces the first "{id}" and no others; a pattern without one comes back unchanged.
    auto at = link.find("{id}");
    if (at != std::string::npos) link.replace(at, 4, id);
    return link;
}
}  // namespace

RatingManager::RatingManager(Ports ports) : _ports(std::move(ports)) {
    // Throwing before the assignment leaves the first manager registered, and the destructor does
    // not run for an object whose constructor threw.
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
    if (!opened.message.empty()) platform::Debug::warn("rating: " + opened.message);
    _store = std::move(opened.store);

    Schedule stored = readSchedule(_store->data());
    _actions = stored.actions;
    if (_actions == 0) storeCount();
    // A stored time of 0 means none has been set, so the waiting period starts now. A time already
    // stored is kept, so restarting does not postpone the question.
    if (stored.nextTimeStamp == 0)
        _store->set("nextTimeStamp", now() + static_cast<int64_t>(_hoursInterval * HOURS_MILLI));
    flush();
}

bool RatingManager::incrementActions() {
    if (!_store) throw std::logic_error("RatingManager::init must run before incrementActions");
    // A negative count means the user has opted out, so it must not be counted up again.
    if (_actions < 0) return false;
    ++_actions;
    // fmod keeps an interval of 0 harmless: NaN never matches, so the user is never asked.
    double slot = std::fmod(static_cast<double>(_actions), _actionsInterval);
    // With a first interval of 5 and an interval of 20, the counts 5, 25 and 45 match. Reducing
    // the first interval too means that 25 with 20 would also start at 5.
    if (slot == std::fmod(_firstActionsInterval, _actionsInterval)) {
        int64_t t = now();
        if (t > storedNextTimeStamp(*_store)) {
            // The next waiting period runs from this question. The count stays on its slot, so a
            // full interval of actions must pass as well.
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
    // Before init() there is no store, so the write is skipped; the profile is still told.
    if (_store) {
        storeCount();
        flush();
    }
    if (IProfile* p = _ports.profile ? _ports.profile() : nullptr) p->rateApps();
}

void RatingManager::gotoApplicationPage() {
    std::string link;
    const auto* s = _ports.settings;
    if (PlatformFlags::isIOS()) {
        // Systems whose text contains "iPhone OS 7" get the application page, the others the
        // review page.
        bool ios7 = PlatformFlags::osText().find("iPhone OS 7") != std::string::npos;
        if (s) link = withId(ios7 ? s->iosAppPagePattern() : s->iosReviewPagePattern(), _iosId);
    } else if (PlatformFlags::isAndroid()) {
        if (s) link = withId(s->androidStorePattern(), s->androidApplicationId());
    } else {
        return;
    }
    // Missing settings and an empty pattern both end here, so openUrl() is not called with an
    // empty link.
    if (link.empty()) {
        platform::Debug::trace("rating: no store link in the build settings");
        return;
    }
    if (_ports.urls) _ports.urls->openUrl(link);
}

RatingManager::Schedule RatingManager::readSchedule(const json& data) {
    // The lower bound of -1 lets the opt-out mark through; the time stamp has no such mark and
    // starts at 0.
    return {kw::NumberReader::wholeOr(data, "actions", 0, -1, INT32_MAX, "rating"),
            kw::NumberReader::wholeOr(data, "nextTimeStamp", 0, 0, LAST_TIMESTAMP_MS, "rating")};
}

json RatingManager::ratingData() const {
    return _store ? _store->data() : json::object();
}

void RatingManager::storeCount() {
    // Needs an open store, so callers make sure of _store first.
    _store->set("actions", _actions);
}

void RatingManager::flush() {
    auto r = _store->flush();
    // A failed write gives a warning and no exception, so the caller's answer to the user is
    // unaffected.
    if (!r.ok) platform::Debug::warn("rating: write failed (" + r.error + "); retried at the next change");
}

}  // namespace controller
