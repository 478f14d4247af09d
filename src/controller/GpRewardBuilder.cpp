/*
 * Turns the content's base amounts into coin rewards and pays them to the cached user's profile.
 * Each reward call runs base(), then getReward(), then pay(), which saves after every payment. The
 * builder has no state of its own, so install() can register a factory that makes a fresh one each
 * time.
 */
#include "controller/GpRewardBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Cache.h"
#include "model/GameData.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"

namespace controller {

namespace {
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
}  // namespace

int32_t GpRewardBuilder::base(double amount) {
    // NaN and infinities become 0 and the limits are applied before the cast, because converting
    // an out-of-range double to an integer is undefined behaviour.
    if (!std::isfinite(amount)) return 0;
    if (amount >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (amount <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

int32_t GpRewardBuilder::getReward(int32_t baseReward, int level) const {
    const model::UserSession* user = profile();
    // Integer division drops the remainder, so a base of 50 becomes 16 on a replay.
    if (user && static_cast<int64_t>(user->level()) > level) baseReward /= 3;
    const auto& multipliers = model::GameData::gp_reward_multipliers();
    // Level 1 uses the first multiplier. Testing for levels below 1 first keeps a negative one
    // from turning into a huge index.
    if (level < 1 || static_cast<size_t>(level) > multipliers.size()) return 0;
    // The product first, in double precision: 50 × 9.2 / 10 comes out just under 46.
    double tenths = (baseReward * multipliers[static_cast<size_t>(level - 1)]) / 10;
    // A base of 50 with multiplier 1.5 gives 7.5, cut to 7, and pays 70. On a replay, 16 gives
    // 2.4, cut to 2, and pays 20.
    double whole = std::trunc(tenths);
    if (std::isnan(whole)) return 0;
    // The integer division gives 214748364, so multiplying by 10 afterwards still fits in an
    // int32_t.
    constexpr double MOST = std::numeric_limits<int32_t>::max() / 10;
    return static_cast<int32_t>(std::clamp(whole, -MOST, MOST)) * 10;
}

void GpRewardBuilder::pay(int32_t coins, bool temporary) {
    model::UserSession* user = profile();
    if (!user) {
        platform::Debug::trace("GpRewardBuilder: no profile to pay " + std::to_string(coins) + " coins to");
        return;
    }
    if (temporary)
        user->incrementTempGp(coins);
    else
        user->incrementGp(coins);
    user->save();
}

void GpRewardBuilder::rewardGoal(int level, bool special) {
    pay(getReward(base(model::GameData::story_goal_gp_reward), level), special);
}

void GpRewardBuilder::rewardMatchWon(int level) {
    pay(getReward(base(model::GameData::story_victory_gp_reward), level));
}

void GpRewardBuilder::rewardMatchDraw(int level) {
    pay(getReward(base(model::GameData::story_draw_gp_reward), level));
}

void GpRewardBuilder::rewardMatchLost(int level) {
    pay(getReward(base(model::GameData::story_defeat_gp_reward), level));
}

void GpRewardBuilder::install() {
    model::GameSession::setDefaultRewardBuilderFactory([] { return std::make_unique<GpRewardBuilder>(); });
}

}  // namespace controller
