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

    // Keeps a stored value that a record refused to load where the next save cannot overwrite it,
    // and answers where (a file name for the player to find; empty when it could not be kept). The
    // base only traces it.
    virtual std::string keepAside(const std::string& key, const nlohmann::json& value);
    // The entry under `key` in the previous save, when one was read beside the current one (null
    // otherwise): a record takes a value from it in place of one it refuses.
    virtual nlohmann::json backupInfo(const std::string& key) const;
    // Whether everything stored was unreadable and the records start over (the unreadable files
    // kept aside).
    virtual bool storeLost() const { return false; }

  private:
    kw::Set<MobileCachable*> _caches;
    size_t _cacheCount = 0;
};

}  // namespace mobile
