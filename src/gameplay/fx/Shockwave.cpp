/*
 * Spreads particles in a ring and shows ice bursts at some of them. The particles are bare
 * positions; cursors walk round the ring and hand places to idle pieces from a fixed pool, which
 * the pitch keeps. The animation clock drives the steps until their count runs out or a replay
 * runs, and end then leaves the clock and lets the pieces go.
 */
#include "gameplay/fx/Shockwave.h"

#include <cmath>

#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/fx/FreezeAnim.h"
#include "gameplay/log/Recorder.h"
#include "model/GameSession.h"
#include "platform/display/Juggler.h"
#include "view/AssetsManager.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double START_STEPS = 15;  // particles start this many steps out from the centre
}  // namespace

Shockwave::Shockwave(Ground& ground, int amount, double px, double py, bool light)
    : _ground(&ground), _light(light), _clock(model::GameSession::animationClock()) {
    double v = SPEED * view::AssetsManager::scale;
    // Halving rounds down, so a light wave asked for 1 particle has none; the steps check for that
    // before taking a remainder.
    if (light) amount /= 2;
    for (int i = 0; i < amount; ++i) {
        double a = i * 2 * PI / amount;
        double dx = v * std::cos(a), dy = v * std::sin(a);
        _parts.push_back({px + START_STEPS * dx, py + START_STEPS * dy, dx, dy});
    }
    _it1 = 0;
    // For 24 particles the cursors start at 0, 8, 16 and 12; the last one walks backwards.
    _it2 = amount / 3;
    _it3 = 2 * _it2;
    _it4 = amount / 2;
    int pieces = light ? LIGHT_POOL : FULL_POOL;
    for (int i = 0; i < pieces; ++i) _item.push_back(ground.keep(std::make_unique<FreezeAnim>(ground)));
    if (_clock) _clock->add(this);
}

Shockwave::~Shockwave() {
    // A finished wave has already left the clock, and a clock the session has replaced is not
    // touched.
    if (_clock && !_ended && model::GameSession::animationClock() == _clock) _clock->remove(this);
}

void Shockwave::advanceTime(double) {
    if (_ended) return;
    Recorder* rec = _ground->recorder();
    if (rec && rec->running()) {
        end();
        return;
    }
    if (_light)
        lightStep();
    else
        fullStep();
}

void Shockwave::moveParticles() {
    for (Particle& p : _parts) {
        p.x += p.dx;
        p.y += p.dy;
        // One factor for both axes keeps the particle on its line from the centre.
        double k = 1.02 + MatchRandom::unseeded(Draw::EFFECT) / 100;
        p.dx *= k;
        p.dy *= k;
    }
}

void Shockwave::fullStep() {
    moveParticles();
    int n = static_cast<int>(_parts.size());
    if (n > 0) {
        _it1 = (_it1 + 1) % n;
        _it2 = (_it2 + 1) % n;
        _it3 = (_it3 + 1) % n;
        // Adding n keeps the cursor from going negative: 0 becomes n - 1.
        _it4 = (_it4 - 1 + n) % n;
        int cursors[4] = {_it1, _it2, _it3, _it4};
        int used = 0;
        for (FreezeAnim* piece : _item) {
            if (piece->idle) {
                // A burst takes seven turns, so 24 pieces allow four starts on six steps running
                // and none on the seventh.
                if (used >= 4) continue;
                const Particle& p = _parts[static_cast<size_t>(cursors[used++])];
                piece->idle = false;
                piece->turn(p.x, p.y);
            } else {
                piece->turn();
            }
        }
    }
    // The old count is compared, so it is the 102nd step, with _frame at 101, that ends the wave.
    if (_frame++ > FULL_STEPS) end();
}

void Shockwave::lightStep() {
    moveParticles();
    int n = static_cast<int>(_parts.size());
    if (n > 0) {
        _it1 = (_it1 + 1) % n;
        bool started = false;
        for (FreezeAnim* piece : _item) {
            if (piece->idle) {
                if (started) continue;
                started = true;
                const Particle& p = _parts[static_cast<size_t>(_it1)];
                piece->idle = false;
                piece->turn(p.x, p.y);
            } else {
                piece->turn();
            }
        }
    }
    if (_frame++ > LIGHT_STEPS) end();
}

void Shockwave::end() {
    if (_ended) return;
    _ended = true;
    if (_clock) _clock->remove(this);
    for (auto it = _item.rbegin(); it != _item.rend(); ++it) (*it)->exhaust();
    _item.clear();
    _parts.clear();
}

}  // namespace gameplay
