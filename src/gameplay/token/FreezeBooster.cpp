/*
 * Freezes the opponents through the frost flag that transform() sets, and stacks ice pieces over
 * them from update(). The pieces are kept by the ground; _ice only records their order, so that
 * they vanish last in, first out. A later freeze token does not start a second effect but restarts
 * this one through equals() and refresh().
 */
#include "gameplay/token/FreezeBooster.h"

#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchSounds.h"
#include "gameplay/Player.h"
#include "gameplay/Team.h"
#include "gameplay/WiredTeam.h"
#include "gameplay/fx/FreezeAnim.h"
#include "gameplay/fx/Shockwave.h"
#include "gameplay/log/Recorder.h"

namespace gameplay {

FreezeBooster::FreezeBooster(const model::BoosterInfo& info, double lx, double ly) : Booster(info, lx, ly) {
    // any_cast matches the exact stored type, so a WiredTeam* is not found as a Team* and needs
    // its own try. With neither, oppTeam stays null and nobody is frozen.
    if (auto* t = std::any_cast<Team*>(&data.context))
        oppTeam = *t;
    else if (auto* w = std::any_cast<WiredTeam*>(&data.context))
        oppTeam = *w;
}

FreezeBooster::~FreezeBooster() = default;

bool FreezeBooster::launch(Team& team) {
    Booster::launch(team);
    if (Ground* g = _ground) {
        if (Recorder* rec = g->recorder()) rec->expandOf(RECORDER_ROOM);
        MatchSounds::play("GrabFreeze");
        g->keep(std::make_unique<Shockwave>(*g, WAVE_AMOUNT, body().x, body().y));
    }
    if (oppTeam)
        for (Player* p : oppTeam->allPlayers()) p->params().addEffect(this);
    return true;
}

void FreezeBooster::transform(PlayerParams& params) {
    params.frost = true;
}

// The type alone decides, whoever collected it. The collector's position is stored for refresh(),
// because this token's own body is already parked off the pitch.
bool FreezeBooster::equals(const Booster& other) {
    if (other.target) {
        locx = other.target->position().x;
        locy = other.target->position().y;
    }
    return other.data.type == data.type;
}

void FreezeBooster::refresh() {
    duration = DEFAULT_DURATION;
    MatchSounds::play("GrabFreeze");
    if (_ground) _ground->keep(std::make_unique<Shockwave>(*_ground, WAVE_AMOUNT, locx, locy, true));
    // Lets the end sound play again when the renewed ice melts.
    procedureEnd = false;
}

void FreezeBooster::update() {
    if (!oppTeam || !_ground) return;
    const auto& opponents = oppTeam->allPlayers();
    if (opponents.empty()) return;
    double n = static_cast<double>(opponents.size());
    // Counts the layers built so far: with 5 opponents, 10 pieces give layer 2 and 30 give 6,
    // which stops the building after six frames.
    int layer = static_cast<int>(std::ceil(static_cast<double>(_ice.size()) / n));
    // The BUILD_UNTIL limit keeps the melt from being undone: 25 pieces left would otherwise count
    // as layer 5 and be filled up again.
    if (layer < LAYERS && duration > BUILD_UNTIL) {
        for (Player* p : opponents) {
            FreezeAnim* piece = _ground->keep(std::make_unique<FreezeAnim>(*_ground));
            double w0 = piece->width();
            piece->showFrame(layer);
            double w = piece->width();
            double x = p->position().x - w;
            // The first frame's width w0 sets the spacing: at w0 = 20, layer 3 sits 15 higher and,
            // being odd, 20 further right.
            double y = p->position().y - w0 * layer * 0.25;
            if (layer % 2 == 1) x += w0;
            piece->moveTo(x, y);
            _ice.push_back(piece);
            if (layer >= 2) _ground->bringToTop(piece->view());
        }
    } else if (static_cast<int>(_ice.size()) > duration) {
        if (!procedureEnd) {
            MatchSounds::play("FreezeEnd");
            procedureEnd = true;
        }
        FreezeAnim* last = _ice.back();
        _ice.pop_back();
        last->exhaust();
    }
}

void FreezeBooster::deactivate() {
    if (oppTeam)
        for (Player* p : oppTeam->allPlayers()) p->params().removeEffect(this);
    // Clears the ice still standing when the effect is cut short, as by
    // BoosterController::reset().
    while (!_ice.empty()) {
        FreezeAnim* last = _ice.back();
        _ice.pop_back();
        last->exhaust();
    }
    Booster::deactivate();
}

}  // namespace gameplay
