#include "mobile/cache/CacheSerizalizer.h"

#include <stdexcept>

#include "mobile/cache/MobileCachable.h"

namespace mobile {

CacheSerizalizer::~CacheSerizalizer() {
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

}  // namespace mobile
