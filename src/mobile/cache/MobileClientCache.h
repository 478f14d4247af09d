#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "mobile/cache/CacheSerizalizer.h"
#include "platform/storage/LocalStore.h"

namespace mobile {

// The back end of the saved records: the local store "user", one entry per record key.
class MobileClientCache : public CacheSerizalizer {
    // Only the class can make one: an explicit constructor keeps `{}` from standing in for it.
    struct Lock {
        explicit Lock() = default;
    };

  public:
    static constexpr const char* STORE_NAME = "user";

    // Made on first use; opens the store from the storage folder.
    static MobileClientCache& instance();
    static bool exists();
    // Tests: drops the singleton so the next instance() reads the store from disk again.
    static void resetInstance();

    explicit MobileClientCache(Lock);

    void load();
    // Writes the store. A failed write keeps everything in memory (the next save writes it again),
    // traces the error and raises "save_failed"; the answer says whether it reached the disk.
    bool save();

    void setInfo(const std::string& key, nlohmann::json o, bool directSave = true);
    // The entry under `key`; a missing or empty-ish one (null, false, 0, NaN, "") is replaced by an
    // empty object first, without a write.
    nlohmann::json getInfo(const std::string& key);
    // Everything stored, record key -> record object.
    const nlohmann::json& cache() const;

    void saveCache(MobileCachable* cache) override;
    void loadCache(MobileCachable* cache) override;
    void clearCache(MobileCachable* cache) override;
    // Next to the store file, as "user.json.rejected-<n>".
    std::string keepAside(const std::string& key, const nlohmann::json& value) override;
    // From "user.json.bak" as it was read at the start, until the records have loaded.
    nlohmann::json backupInfo(const std::string& key) const override;
    bool storeLost() const override { return _openStatus == platform::LocalStore::OpenStatus::Lost; }
    // How the store was found when it was opened.
    platform::LocalStore::OpenStatus openStatus() const { return _openStatus; }

  private:
    std::unique_ptr<platform::LocalStore> _store;
    platform::LocalStore::OpenStatus _openStatus = platform::LocalStore::OpenStatus::Fresh;
};

}  // namespace mobile
