#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mobile/cache/MobileCachable.h"

namespace mobile {
class CacheSerizalizer;
}

namespace model {

class IProfileReports;
class UserSession;

// The process-wide registry of saved records; it builds the player profile at start and hands it
// out as Cache::instance().user().
class Cache {
    // Only instance() makes one.
    struct Lock {
        explicit Lock() = default;
    };

  public:
    static constexpr const char* USER_SESSION = "user_session";

    static Cache& instance();
    static bool exists();
    // Tests: drops the registry and the profile with it.
    static void resetForTests();

    explicit Cache(Lock) {}
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

    // Builds the profile over `serializer` (loading, saving back and migrating it up to
    // `formatVersion`), registers it and carries over the objectives met under the previous
    // objectives. Once only: a second call throws "singleton cannot be initialized twice".
    void init(mobile::CacheSerizalizer* serializer, int32_t formatVersion,
              IProfileReports* reports = nullptr);
    // The profile, or nullptr before init().
    UserSession* user() const;

    // A second record under a key that is present is dropped.
    void registerCache(const std::string& key, std::unique_ptr<mobile::MobileCachable> record);
    mobile::MobileCachable* get(const std::string& key) const;

  private:
    std::vector<std::unique_ptr<mobile::MobileCachable>> _caches;
    std::map<std::string, size_t> _positions;  // position + 1, so a missing key reads as 0
};

}  // namespace model
