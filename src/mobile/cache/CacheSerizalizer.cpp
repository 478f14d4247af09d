/*
 * Tracks which records belong to a back end and refuses work on others. Registration fills the set
 * that save, load and clear check; for a member these base versions do nothing more.
 */
#include "mobile/cache/CacheSerizalizer.h"

#include <stdexcept>

#include "mobile/cache/MobileCachable.h"
#include "platform/core/Debug.h"

namespace mobile {

CacheSerizalizer::~CacheSerizalizer() {
    // Records can outlive their back end, so each one is told that it is going.
    for (MobileCachable* c : _caches.values()) c->detachSerializer(this);
}

void CacheSerizalizer::registerCache(MobileCachable* cache) {
    _caches.push(cache);
}

void CacheSerizalizer::unregisterCache(MobileCachable* cache) {
    _caches.remove(cache);
}

void CacheSerizalizer::saveCache(MobileCachable* cache) {
    if (!_caches.has(cache)) throw std::logic_error("can't save cache, it doesn't belongs to serizalizer");
}

void CacheSerizalizer::loadCache(MobileCachable* cache) {
    if (!_caches.has(cache)) throw std::logic_error("can't load cache, it doesn't belongs to serizalizer");
}

void CacheSerizalizer::clearCache(MobileCachable* cache) {
    if (!_caches.has(cache)) throw std::logic_error("can't clear cache, it doesn't belongs to serizalizer");
}

std::string CacheSerizalizer::keepAside(const std::string& key, const nlohmann::json& value) {
    // The replace handler matters: by default dump throws on invalid UTF-8, which a refused value
    // may contain.
    platform::Debug::trace("save data: refused value of \"" + key +
                           "\": " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return {};
}

// The base has no previous save to offer, hence null for every key.
nlohmann::json CacheSerizalizer::backupInfo(const std::string&) const {
    return nullptr;
}

}  // namespace mobile
