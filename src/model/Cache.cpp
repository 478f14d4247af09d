/*
 * Holds the process's saved records in one registry that is created on first use. Records sit in a
 * vector in registration order, and a map from key to position plus one finds them, so registering
 * and looking up must keep the same offset.
 */
#include "model/Cache.h"

#include <stdexcept>

#include "model/UserSession.h"

namespace model {

namespace {
std::unique_ptr<Cache>& slot() {
    static std::unique_ptr<Cache> c;
    return c;
}
}  // namespace

Cache& Cache::instance() {
    auto& c = slot();
    if (!c) c = std::make_unique<Cache>(Lock{});
    return *c;
}

bool Cache::exists() {
    return slot() != nullptr;
}

void Cache::resetForTests() {
    slot().reset();
}

void Cache::init(mobile::CacheSerizalizer* serializer, int32_t formatVersion, IProfileReports* reports) {
    if (get(USER_SESSION)) throw std::logic_error("singleton cannot be initialized twice");
    registerCache(USER_SESSION, std::make_unique<UserSession>(serializer, formatVersion, reports));
    // The objectives the pass evaluates find the profile here, so it is registered first.
    user()->migrateToSpecialChallengeVersion();
}

UserSession* Cache::user() const {
    return dynamic_cast<UserSession*>(get(USER_SESSION));
}

void Cache::registerCache(const std::string& key, std::unique_ptr<mobile::MobileCachable> record) {
    // The null test comes first, so a refused empty record leaves no entry in the map.
    if (!record || _positions[key] != 0) return;
    _caches.push_back(std::move(record));
    // The size is taken after the push: the first record stores 1 and get() reads index 0.
    _positions[key] = _caches.size();
}

mobile::MobileCachable* Cache::get(const std::string& key) const {
    auto it = _positions.find(key);
    if (it == _positions.end() || it->second == 0) return nullptr;
    return _caches[it->second - 1].get();
}

}  // namespace model
