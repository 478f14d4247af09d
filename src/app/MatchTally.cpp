/*
 * Derives match figures from outside the simulation. A listener on the ball's shot event notes
 * whether the latest kick was on target, and frame() compares controllers, keeper bounces and
 * tackle stamps with those of the previous call. finish() then joins these counts with the
 * session's scores and the statistics. The objects passed in are held by pointer and must outlive
 * the tally.
 */
#include "app/MatchTally.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "model/GameSession.h"
#include "model/GameStats.h"

namespace app {

// Shares become percentages here, so 0.75 and 0.25 print as "75-25 %". Text beyond 511 characters
// is cut off by snprintf.
std::string MatchFigures::line() const {
    char buf[512];
    auto pair = [](const std::array<int, 2>& v) { return std::to_string(v[0]) + "-" + std::to_string(v[1]); };
    std::snprintf(buf, sizeof buf,
                  "seed %" PRId64
                  " level %d%s: %s%s, shots %s, on target %s, possession %.0f-%.0f %%, passes %s, "
                  "tackles %s, saves %s, %s v %s, %" PRId64 " frames, hash %016" PRIx64,
                  seed, level, worldCup ? " world cup" : "", pair(goals).c_str(),
                  finished ? "" : " (unfinished)", pair(shots).c_str(), pair(onTarget).c_str(),
                  100 * possession[0], 100 * possession[1], pair(passes).c_str(), pair(tackles).c_str(),
                  pair(saves).c_str(), home.c_str(), visitor.c_str(), frames, hash);
    return buf;
}

MatchTally::MatchTally(gameplay::Ball& ball, gameplay::Team& home, gameplay::Team& visitor,
                       model::GameStats& stats, model::GameSession& session, int statsHome, int statsVisitor)
    : _ball(&ball),
      _sides{&home, &visitor},
      _stats(&stats),
      _session(&session),
      _statsTeam{statsHome, statsVisitor} {
    // Takes the present stamps as the baseline, so a tackle made before the tally existed is not
    // counted.
    for (size_t s = 0; s < 2; ++s)
        for (auto* p : _sides[s]->players()) _tackleTs[s].push_back(p->tackleTs());
    _shotListener =
        ball.dispatcher.addEventListener(gameplay::Ball::SHOT, [this](platform::Event&) { kicked(); });
}

// The listener captures `this`, so it must go before the tally does.
MatchTally::~MatchTally() {
    _ball->dispatcher.removeEventListener(_shotListener);
}

int MatchTally::sideOf(gameplay::Player* p) const {
    if (!p) return -1;
    return _sides[0]->belongsToTeam(p) ? 0 : _sides[1]->belongsToTeam(p) ? 1 : -1;
}

// Compares the side's on-target total with the one seen at its previous kick: a rise from 3 to 4
// marks this kick as on target, an unchanged total clears the mark. This relies on the statistics
// having counted the shot before this listener runs.
void MatchTally::kicked() {
    gameplay::Player* kicker = _ball->ballController();
    int s = sideOf(kicker);
    if (s < 0 || !kicker->asFieldPlayer()) return;
    int onTarget = _stats->getShots(_statsTeam[static_cast<size_t>(s)], true);
    _onTargetKick = onTarget > _onTarget[static_cast<size_t>(s)] ? s : -1;
    _onTarget[static_cast<size_t>(s)] = onTarget;
}

void MatchTally::frame() {
    gameplay::Player* c = _ball->ballController();
    int s = sideOf(c);
    // Only a change of controller matters. A loose ball gives side -1 and leaves `_lastHolder`
    // alone, so a pass from A through no controller to team-mate B still counts once, while A
    // picking up his own ball does not.
    if (c != _lastController) {
        if (s >= 0) {
            auto side = static_cast<size_t>(s);
            if (_lastHolder && c != _lastHolder && sideOf(_lastHolder) == s && c->asFieldPlayer())
                ++_passes[side];
            if (c->asFieldPlayer()) _lastHolder = c;
            // `1 - s` is the opposing side. Clearing the mark keeps the bounce check below from
            // counting the same save again.
            if (c->asKeeper() && _onTargetKick == 1 - s) {
                ++_saves[side];
                _onTargetKick = -1;
            }
            // A field player of either side taking the ball ends the kick, so a later catch is no
            // save.
            if (c->asFieldPlayer()) _onTargetKick = -1;
        }
        _lastController = c;
    }
    for (size_t k = 0; k < 2; ++k) {
        bool bounced = _sides[k]->keeper()->hasJustBounced();
        // Counts only the frame in which the bounce begins; a flag that stays set over several
        // frames gives one save.
        if (bounced && !_keeperBounced[k] && _onTargetKick == 1 - static_cast<int>(k)) {
            ++_saves[k];
            _onTargetKick = -1;
        }
        _keeperBounced[k] = bounced;
        const auto& players = _sides[k]->players();
        for (size_t i = 0; i < players.size() && i < _tackleTs[k].size(); ++i) {
            int32_t ts = players[i]->tackleTs();
            // A stamp going from 1200 to 1900 is a new tackle, while a change to a negative value
            // is only remembered.
            if (ts != _tackleTs[k][i] && ts >= 0) ++_tackles[k];
            _tackleTs[k][i] = ts;
        }
    }
}

// Fills the counted and measured fields only; team names, `worldCup` and `finished` stay as the
// caller set them.
void MatchTally::finish(MatchFigures& out) const {
    double held[2];
    for (size_t s = 0; s < 2; ++s) {
        out.goals[s] = static_cast<int>(_session->scores()[s]);
        out.shots[s] = _stats->getShots(_statsTeam[s], false);
        out.onTarget[s] = _stats->getShots(_statsTeam[s], true);
        out.passes[s] = _passes[s];
        out.tackles[s] = _tackles[s];
        out.saves[s] = _saves[s];
        held[s] = _session->timer ? _stats->getPosession(_statsTeam[s]) : 0;
    }
    double all = held[0] + held[1];
    // Normalised to sum to 1: 0.45 and 0.15 become 0.75 and 0.25. With no possession recorded,
    // each side gets 0.5.
    out.possession = {all > 0 ? held[0] / all : 0.5, all > 0 ? held[1] / all : 0.5};
    out.hash = hash();
}

// Works on the raw bytes in a fixed order, so the smallest difference in a double, or another
// order of players, gives a different hash. Adding or reordering a value makes hashes recorded
// earlier incomparable.
uint64_t MatchTally::hash() const {
    uint64_t h = 1469598103934665603ull;
    auto bytes = [&h](const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    auto mix = [&](double v) { bytes(&v, sizeof v); };
    auto vec = [&](const math::Vector2D& v) {
        mix(v.x);
        mix(v.y);
    };
    vec(_ball->position());
    vec(_ball->body().velocity());
    for (gameplay::Team* t : _sides)
        for (gameplay::Player* p : t->allPlayers()) {
            vec(p->position());
            vec(p->velocity());
        }
    for (uint32_t g : _session->scores()) bytes(&g, sizeof g);
    uint32_t timer = _session->timer;
    bytes(&timer, sizeof timer);
    return h;
}

}  // namespace app
