/*
 * Pays its coins inside launch() and then has nothing left to run, so a duration of 1 retires it
 * on its first frame.
 */
#include "gameplay/token/CoinBooster.h"

#include "gameplay/MatchSounds.h"
#include "model/Cache.h"
#include "model/UserSession.h"

namespace gameplay {

namespace {
constexpr int COINS = 50;
}

CoinBooster::CoinBooster(const model::BoosterInfo& info, double lx, double ly) : Booster(info, lx, ly) {
    duration = 1;
}

bool CoinBooster::launch(Team& team) {
    Booster::launch(team);
    MatchSounds::play("GrabCoin");
    // Without a cache or a user the payment is skipped, yet the pick-up still counts.
    if (model::Cache::exists())
        if (model::UserSession* user = model::Cache::instance().user()) user->incrementTempGp(COINS);
    return true;
}

}  // namespace gameplay
