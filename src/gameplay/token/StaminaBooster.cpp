/*
 * Launches a token that refills a stamina bar when it is picked up.
 */
#include "gameplay/token/StaminaBooster.h"

#include "gameplay/MatchSounds.h"
#include "view/match/StaminaBar.h"

namespace gameplay {

StaminaBooster::StaminaBooster(const model::BoosterInfo& info, double lx, double ly) : Booster(info, lx, ly) {
    duration = 1;
}

bool StaminaBooster::launch(Team& team) {
    Booster::launch(team);
    MatchSounds::play("GrabStamina");
    // The pointer form of any_cast gives null for another stored type instead of throwing.
    if (auto* bar = std::any_cast<view::StaminaBar*>(&data.context))
        if (*bar) (*bar)->refill();
    return true;
}

}  // namespace gameplay
