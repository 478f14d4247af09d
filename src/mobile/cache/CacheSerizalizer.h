#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "kw/utils/Set.h"
#include "platform/events/EventDispatcher.h"

namespace mobile {

class MobileCachable;

// Base of the back ends that keep saved records. Records relay its events.
class CacheSerizalizer : public platform::EventDispatcher {
  public:
    static constexpr const char* SAVED_EVENT = "saved_event";
    static constexpr const char* LOADED_EVENT = "loaded_event";
    static constexpr const char* CLEARED_EVENT = "cleared_event";
    // A save whose write did not reach the disk; the data stays in memory and goes at the next save.
    // Carries the error text.
    static constexpr const char* SAVE_FAILED_EVENT = "save_failed";

    CacheSerizalizer() = default;
    ~CacheSerizalizer() override;

    void registerCache(MobileCachable* cache);
    // Records leaving before their back end.
    void unregisterCache(MobileCachable* cache);
    void finishCachesRegistration() { _cacheCount = _caches.length(); }
    bool isRegistered(MobileCachable* cache) const { return _caches.has(cache); }
    size_t cacheCount() const { return _cacheCount; }

    // The base refuses records it does not hold (std::logic_error) and leaves the rest to subclasses.
    virtual void saveCache(MobileCachable* cache);
    virtual void loadCache(MobileCachable* cache);
    virtual void clearCache(MobileCachable* cache);

    // Keeps a stored value that a record refused to load where the next save cannot overwrite it.
    // The base only traces it.
    virtual void keepAside(const std::string& key, const nlohmann::json& value);

  private:
    kw::Set<MobileCachable*> _caches;
    size_t _cacheCount = 0;
};

}  // namespace mobile
