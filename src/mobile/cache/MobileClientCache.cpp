/*
 * Keeps the records in one local store, held by a singleton that opens it on first use. A record's
 * object goes into the store's memory first and reaches the disk with a flush; events then tell
 * the records how it went. A load goes the other way, from the store through getInfo() into the
 * record's fromObject(). Everything past load() relies on the store it opened.
 */
#include "mobile/cache/MobileClientCache.h"

#include <cmath>
#include <type_traits>

#include "kw/warning.h"
#include "mobile/cache/MobileCachable.h"
#include "platform/core/Debug.h"

using nlohmann::json;

namespace mobile {

namespace {
// Only instance() makes one: neither a default constructor nor a `{}` standing in for the lock.
template <class T>
concept BuiltFromBraces = requires {
    T({});
};
static_assert(!std::is_default_constructible_v<MobileClientCache>);
static_assert(!BuiltFromBraces<MobileClientCache>);

std::unique_ptr<MobileClientCache>& current() {
    static std::unique_ptr<MobileClientCache> cache;
    return cache;
}

// Arrays and objects count as filled even with nothing in them, so a stored {} is handed out as it
// is and not set again.
bool isEmptyish(const json& v) {
    if (v.is_null()) return true;
    if (v.is_boolean()) return !v.get<bool>();
    if (v.is_number_integer()) return v.get<int64_t>() == 0;
    if (v.is_number_float()) {
        double d = v.get<double>();
        return d == 0 || std::isnan(d);
    }
    if (v.is_string()) return v.get<std::string>().empty();
    return false;
}
}  // namespace

MobileClientCache& MobileClientCache::instance() {
    if (!current()) {
        // The object is in place before load() runs, so a call to instance() made while loading
        // gets this one instead of starting a second.
        current() = std::make_unique<MobileClientCache>(Lock{});
        current()->load();
    }
    return *current();
}

bool MobileClientCache::exists() {
    return current() != nullptr;
}

void MobileClientCache::resetInstance() {
    current().reset();
}

MobileClientCache::MobileClientCache(Lock) {}

void MobileClientCache::load() {
    auto opened = platform::LocalStore::open(STORE_NAME);
    _openStatus = opened.status;
    _store = std::move(opened.store);
    // Starting over is never silent: the unreadable files are kept, and the player is told.
    if (_openStatus == platform::LocalStore::OpenStatus::Lost)
        kw::warning("save data: " + opened.message);
    else if (!opened.message.empty())
        platform::Debug::warn("save data: " + opened.message);
}

bool MobileClientCache::save() {
    auto result = _store->flush();
    if (result.ok) return true;
    platform::Debug::warn("save data: write failed (" + result.error +
                          "); kept in memory, retried at the next save");
    // The error text travels as the event's data, and each attached record passes it on under its
    // own event.
    dispatchEventWith(SAVE_FAILED_EVENT, result.error);
    return false;
}

void MobileClientCache::setInfo(const std::string& key, json o, bool directSave) {
    _store->set(key, std::move(o));
    // With directSave false the entry stays in memory until a later save flushes the whole store.
    if (directSave) save();
}

json MobileClientCache::getInfo(const std::string& key) {
    const json& v = _store->get(key);
    if (isEmptyish(v)) {
        _store->set(key, json::object());
        // A fresh object is returned, not `v`, which refers to the store's entry from before
        // set().
        return json::object();
    }
    return v;
}

const json& MobileClientCache::cache() const {
    return _store->data();
}

void MobileClientCache::saveCache(MobileCachable* cache) {
    _store->set(cache->key(), cache->toObject());
    // After a failed write only the failure event goes out, so records do not raise CHANGE_EVENT
    // for data that is not on disk.
    if (save()) dispatchEventWith(SAVED_EVENT);
}

void MobileClientCache::loadCache(MobileCachable* cache) {
    cache->fromObject(getInfo(cache->key()));
    // Only a load looks into the old save; it need not stay in memory for the run.
    _store->forgetBackup();
    dispatchEventWith(LOADED_EVENT);
}

// Gives a JSON null both when the backup has no such entry and when it is not an object at all.
json MobileClientCache::backupInfo(const std::string& key) const {
    const json& backup = _store->backup();
    auto it = backup.is_object() ? backup.find(key) : backup.end();
    return it == backup.end() ? json() : *it;
}

void MobileClientCache::clearCache(MobileCachable* cache) {
    // The entry must be empty before the event goes out, because the record's listener loads it
    // again at once. The event follows even when the write failed.
    setInfo(cache->key(), json::object(), true);
    dispatchEventWith(CLEARED_EVENT, cache);
}

std::string MobileClientCache::keepAside(const std::string& key, const json& value) {
    // The key is stored beside the value, so the file itself tells which record it came from. An
    // empty name as the answer means nothing was kept.
    json copy = {{"key", key}, {"value", value}};
    auto file = _store->keepRefused(copy);
    if (file.empty()) {
        platform::Debug::warn("save data: a refused value of \"" + key + "\" could not be kept aside");
        return {};
    }
    // The record's warning names the file.
    return file.filename().string();
}

}  // namespace mobile
