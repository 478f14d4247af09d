#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "communication/Json.h"
#include "communication/rewards/IReward.h"
#include "kw/errors/BaseError.h"

namespace communication {

// Builds reward records from their JSON form by type code: the key is the code as text, followed by
// FROM_BO_SUFFIX for the range form. "0" lives, "1" coins, "1fromBo" a coin range, "9" experience.
class GenericRewardFactory {
  public:
    static constexpr int REWARD_HP = 0;
    static constexpr int REWARD_GP = 1;
    static constexpr int REWARD_XP = 9;
    static constexpr const char* FROM_BO_SUFFIX = "fromBo";

    static GenericRewardFactory& instance();
    // The next instance() starts from the standard registrations again (tests).
    static void reset();

    // Throws std::invalid_argument "reward of type <key> already defined as <class>" for a taken key.
    template <class R>
    void registerReward(const std::string& key) {
        add(key, kw::demangledName(typeid(R)), [] { return std::make_unique<R>(); });
    }
    // A new reward of the class registered under the record's key, filled from the record; nullptr when
    // no class is registered there.
    std::unique_ptr<IReward> rewardFromJsonObject(const Json& jsonObject,
                                                  const std::string& keySuffix = "") const;
    std::unique_ptr<IReward> createReward(const Json& jsonObject, bool fromBo = false) const;

  private:
    GenericRewardFactory();
    void add(const std::string& key, std::string className, std::function<std::unique_ptr<IReward>()> make);

    struct Entry {
        std::string className;
        std::function<std::unique_ptr<IReward>()> make;
    };
    std::map<std::string, Entry> _classes;
};

}  // namespace communication
