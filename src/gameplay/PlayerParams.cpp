/*
 * Rebuilds a footballer's match values from scratch whenever an effect is added or removed, rather
 * than undoing the effect's own arithmetic. restore() writes the record's values back first, then
 * applyEffects() lets the active effects transform them in list order.
 */
#include "gameplay/PlayerParams.h"

#include <algorithm>

#include "gameplay/token/IBooster.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"

namespace gameplay {

PlayerParams::PlayerParams(const model::BasePlayerData& ref, bool zombieOrRobot)
    : _data(&ref), _zombieOrRobot(zombieOrRobot) {
    restore();
}

void PlayerParams::addEffect(IBooster* boost) {
    // Null and an effect already in the list are ignored, so one booster object cannot count
    // twice.
    if (!boost || std::find(_fx.begin(), _fx.end(), boost) != _fx.end()) return;
    _fx.push_back(boost);
    restore();
    applyEffects();
}

void PlayerParams::removeEffect(IBooster* boost) {
    auto it = std::find(_fx.begin(), _fx.end(), boost);
    if (it == _fx.end()) return;
    _fx.erase(it);
    restore();
    applyEffects();
}

void PlayerParams::applyEffects() {
    // An effect may take itself off while it transforms: walk a copy.
    std::vector<IBooster*> fx = _fx;
    for (IBooster* b : fx) b->transform(*this);
}

void PlayerParams::restore() {
    z = _data->height();
    body = 1;
    frost = false;
    // The record's runtime class decides the type. A keeper's run, shoot and other field values
    // are not written here and start out as NaN.
    if (const auto* p = dynamic_cast<const model::PlayerData*>(_data)) {
        type = FIELD_PLAYER;
        run = p->speed();
        runOwned = p->runForceOwned();
        control = p->controlBallForce();
        dribble = p->controlBallCoef();
        strength = p->strength();
        shoot = p->shootForce();
        tackle = p->tackleForce();
        tackleProba = _zombieOrRobot ? ROBOT_TACKLE_PROBA : p->tackleProba();
        stamina = p->stamina();
        refill = p->refill();
    } else {
        type = KEEPER_PLAYER;
        if (const auto* k = dynamic_cast<const model::KeeperData*>(_data)) {
            diveForce = k->diveForce();
            diveReaction = k->diveReaction();
        }
    }
}

}  // namespace gameplay
