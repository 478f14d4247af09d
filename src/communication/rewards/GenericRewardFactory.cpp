/*
 * Picks a maker by type code and optional suffix, then lets the new reward fill itself from the
 * same record. The singleton registers the standard kinds as it is constructed, so lookups need no
 * setup, and further kinds can be added under free keys.
 */
#include "communication/rewards/GenericRewardFactory.h"

#include <stdexcept>

#include "communication/JsonValues.h"
#include "communication/rewards/BoNumericReward.h"
#include "communication/rewards/GpReward.h"
#include "communication/rewards/HpReward.h"
#include "communication/rewards/XpReward.h"

namespace communication {

namespace {
std::unique_ptr<GenericRewardFactory>& slot() {
    static std::unique_ptr<GenericRewardFactory> s;
    return s;
}
}  // namespace

GenericRewardFactory& GenericRewardFactory::instance() {
    if (!slot()) slot().reset(new GenericRewardFactory());
    return *slot();
}

void GenericRewardFactory::reset() {
    // References obtained from instance() dangle after this.
    slot().reset();
}

GenericRewardFactory::GenericRewardFactory() {
    registerReward<HpReward>(std::to_string(REWARD_HP));
    registerReward<GpReward>(std::to_string(REWARD_GP));
    // Shares the coin code, so only the suffix keeps "1fromBo" apart from "1".
    registerReward<BoNumericReward>(std::to_string(REWARD_GP) + FROM_BO_SUFFIX);
    registerReward<XpReward>(std::to_string(REWARD_XP));
}

void GenericRewardFactory::add(const std::string& key, std::string className,
                               std::function<std::unique_ptr<IReward>()> make) {
    // Looked up before inserting so that the error can name the class holding the key.
    auto it = _classes.find(key);
    if (it != _classes.end())
        throw std::invalid_argument("reward of type " + key + " already defined as " + it->second.className);
    _classes.emplace(key, Entry{std::move(className), std::move(make)});
}

std::unique_ptr<IReward> GenericRewardFactory::rewardFromJsonObject(const Json& jsonObject,
                                                                    const std::string& keySuffix) const {
    const Json* type = member(jsonObject, "type");
    if (!type) return nullptr;
    // Code 1 with the suffix finds the coin range, while code 9 with it gives null unless such a
    // key was added.
    auto it = _classes.find(textOf(*type) + keySuffix);
    if (it == _classes.end()) return nullptr;
    auto reward = it->second.make();
    reward->fromObject(jsonObject);
    return reward;
}

std::unique_ptr<IReward> GenericRewardFactory::createReward(const Json& jsonObject, bool fromBo) const {
    return rewardFromJsonObject(jsonObject, fromBo ? FROM_BO_SUFFIX : "");
}

}  // namespace communication
