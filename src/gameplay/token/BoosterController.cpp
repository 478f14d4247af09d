/*
 * Drops tokens on a grid, hands picked-up ones to the running effects and retires them. engage()
 * starts a chain of clock timeouts in which each tick books the next one before it spawns. The
 * ground owns the tokens, while this class keeps raw pointers and listener ids. A token's events
 * move it on: a pick-up takes it from the grid to _effectiveBooster, an elapsed life only takes it
 * off the grid, and an exhausted effect leaves the list. Add the kinds before engage(), since a
 * tick that finds none ends the chain.
 */
#include "gameplay/token/BoosterController.h"

#include <algorithm>
#include <cmath>

#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/MatchRandom.h"
#include "gameplay/Team.h"
#include "gameplay/fx/SparkEngine.h"
#include "gameplay/log/Recorder.h"
#include "gameplay/token/CoinBooster.h"
#include "gameplay/token/FreezeBooster.h"
#include "gameplay/token/GiantBooster.h"
#include "gameplay/token/StaminaBooster.h"
#include "kw/i18n/I18n.h"
#include "model/GameSession.h"
#include "model/GameSessionClock.h"

namespace gameplay {

BoosterController::BoosterController(Ground& g) : ground(&g), _grid(g, -1) {}

BoosterController::~BoosterController() {
    dispose();
}

model::BoosterInfo BoosterController::newBooosterGiant() {
    model::BoosterInfo info(TYPE_BOOSTER_GIANT, "GiantBooster");
    info.asset = ASSET_BOOSTER_GIANT;
    info.name = kw::N_("mastodon");
    info.description = kw::N_("Transform your player as an unstoppable monster !");
    return info;
}

model::BoosterInfo BoosterController::newBooosterFreeze() {
    model::BoosterInfo info(TYPE_BOOSTER_FREEZE, "FreezeBooster");
    info.asset = ASSET_BOOSTER_FREEZE;
    info.name = kw::N_("freeze bomb");
    info.description = kw::N_("Freeze your ennemies with this ice bomb !");
    return info;
}

model::BoosterInfo BoosterController::newBooosterBouncingWalls() {
    model::BoosterInfo info(TYPE_BOOSTER_BOUNCING_WALLS, "Booster");
    info.name = kw::N_("bouncing walls");
    info.description = kw::N_("Shooting on the wall to increase the speed of the ball.");
    return info;
}

std::unique_ptr<Booster> BoosterController::make(const model::BoosterInfo& info, double x, double y) {
    if (info.target == "CoinBooster") return std::make_unique<CoinBooster>(info, x, y);
    if (info.target == "StaminaBooster") return std::make_unique<StaminaBooster>(info, x, y);
    if (info.target == "GiantBooster") return std::make_unique<GiantBooster>(info, x, y);
    if (info.target == "FreezeBooster") return std::make_unique<FreezeBooster>(info, x, y);
    if (info.target == "Booster") return std::make_unique<Booster>(info, x, y);
    return nullptr;
}

void BoosterController::add(const model::BoosterInfo& info) {
    if (_disposed) return;
    if (info.type == TYPE_BOOSTER_STAMINA) _sparks = std::make_unique<SparkEngine>(*ground);
    // Only an info with an asset can be drawn as a token and join the random draw; one without is
    // handed to the listeners at once.
    if (!info.asset.empty()) {
        _boosterTypes.push_back(info);
        return;
    }
    model::BoosterInfo copy = info;
    dispatchEventWith(BOOSTER_APPLY, copy);
}

// Meant to be called once: a second call would start a second chain and drop a token immediately.
void BoosterController::engage() {
    if (_disposed) return;
    triggerBooster();
}

// The callback has to find its own _pending entry, but the clock's id is known only after
// delegateTimeout() returns, so a separate token number is captured. The clock's serial is stored
// as well, because an id means something only to the clock that issued it.
void BoosterController::schedule() {
    int token = ++_nextToken;
    model::GameSessionClock* clock = model::GameSession::sharedClock();
    int id = model::GameSession::delegateTimeout(
        [this, token] {
            auto it = std::find_if(_pending.begin(), _pending.end(),
                                   [token](const Pending& p) { return p.token == token; });
            if (it != _pending.end()) _pending.erase(it);
            triggerBooster();
        },
        BOOSTER_INTERVAL);
    _pending.push_back({token, id, clock ? clock->serial() : 0});
}

void BoosterController::cancelPending() {
    // A replaced clock runs nothing more; only the current one can still call back.
    model::GameSessionClock* clock = model::GameSession::sharedClock();
    for (const Pending& p : _pending)
        if (clock && clock->serial() == p.clock) clock->cancel(p.id);
    _pending.clear();
}

void BoosterController::triggerBooster() {
    if (_disposed || _boosterTypes.empty()) return;
    // Booking the next tick first keeps the chain alive when this one drops nothing. The first
    // tick only sets _init, so the first token falls one interval after engage().
    schedule();
    if (!_init) {
        _init = true;
        return;
    }
    double r = MatchRandom::unseeded(Draw::BOOSTER_KIND);
    auto i = static_cast<size_t>(std::floor(static_cast<double>(_boosterTypes.size()) * r));
    // With 3 kinds a draw of 0.7 gives floor(2.1) = 2, the last index; the min keeps a draw of 1
    // inside the list.
    addBooster(_boosterTypes[std::min(i, _boosterTypes.size() - 1)]);
}

void BoosterController::addBooster(const model::BoosterInfo& info) {
    const math::Vector2D* cell = _grid.pick();
    // With no cell to offer, this drop is skipped and the next tick tries again.
    if (!cell) return;
    spawn(info, cell->x, cell->y);
}

void BoosterController::dropAt(const model::BoosterInfo& info, double x, double y) {
    if (_disposed) return;
    // Cells are numbered row by row: with 10 columns, a corner 3 tiles across and 2 down is 3 + 2
    // * 10 = 23. The point must be a true corner, since 2.5 tiles down would give 28, another
    // cell.
    double cell = std::floor(x / SurfaceGrid::TILE_SIZE + (y / SurfaceGrid::TILE_SIZE) * _grid.sizeX);
    for (uint32_t used : _grid.location())
        if (static_cast<double>(used) == cell) return;
    spawn(info, x, y);
}

void BoosterController::spawn(const model::BoosterInfo& info, double x, double y) {
    std::unique_ptr<Booster> made = make(info, x, y);
    if (!made) return;
    // The ground takes ownership, so the pointer stays usable after the token has left the grid
    // and runs as an effect.
    Booster* token = ground->keep(std::move(made));
    token->place(*ground);
    _grid.add(token, x, y);
    listen(*token, Booster::BOOSTER);
    listen(*token, Booster::BOOSTER_ELAPSED);
    if (Recorder* rec = ground->recorder()) rec->registerItem(token);
}

// The handler keeps the type pointer itself, so it must be one of the Booster constants, which
// live for the whole program.
void BoosterController::listen(Booster& token, const char* type) {
    uint64_t id = token.events().addEventListener(type, [this, &token, type](platform::Event&) {
        if (std::string(type) == Booster::BOOSTER)
            onBooster(token);
        else if (std::string(type) == Booster::BOOSTER_ELAPSED)
            onBoosterElapsed(token);
        else
            onBoosterExhausted(token);
    });
    _listening.push_back({&token, type, id});
}

void BoosterController::unlisten(Booster& token, const char* type) {
    for (auto it = _listening.begin(); it != _listening.end(); ++it) {
        if (it->token == &token && std::string(it->type) == type) {
            token.events().removeEventListener(it->id);
            _listening.erase(it);
            return;
        }
    }
}

// Returns a copy, so the grid may change while a caller walks the result. The cast requires that
// the grid holds nothing but Booster objects.
std::vector<Booster*> BoosterController::tokens() const {
    std::vector<Booster*> out;
    for (physic::ICollisionCallback* o : _grid.object()) out.push_back(static_cast<Booster*>(o));
    return out;
}

void BoosterController::onFrame() {
    if (_disposed) return;
    for (Booster* t : tokens()) t->noCollision();
    // An effect that ends removes itself from _effectiveBooster during advanceTime(), so the loop
    // walks a copy.
    std::vector<Booster*> running = _effectiveBooster;
    for (Booster* b : running) b->advanceTime(0);
    // An effect whose token the replay recorder already freed raises nothing when it ends: it
    // leaves the list here rather than run on past its end.
    for (Booster* b : running)
        if (b->disposed() && b->duration <= 0) onBoosterExhausted(*b);
}

void BoosterController::hitTest(Player* player) {
    if (!player || _disposed) return;
    _grid.collide(*player);
}

void BoosterController::onBooster(Booster& token) {
    for (Booster* running : std::vector<Booster*>(_effectiveBooster)) {
        // equals() must come before refresh(): FreezeBooster notes the new collector's position in
        // the first and uses it in the second. The new token is then discarded without being
        // launched, and the running effect carries on.
        if (running->equals(token)) {
            running->refresh();
            removeBooster(token);
            token.deactivate();
            return;
        }
    }
    // launch() comes last in the test because it has effects of its own, such as paying coins. It
    // must also precede removeBooster(), which moves the body to OFF, while FreezeBooster centres
    // its shockwave on that body. A token that fails the test stays on the pitch with its
    // listeners.
    if (team && token.target && token.target == team->userPl() && token.launch(*team)) {
        listen(token, Booster::BOOSTER_EXHAUSTED);
        _effectiveBooster.push_back(&token);
        removeBooster(token);
    }
}

void BoosterController::onBoosterElapsed(Booster& token) {
    removeBooster(token);
}

void BoosterController::onBoosterExhausted(Booster& token) {
    unlisten(token, Booster::BOOSTER_EXHAUSTED);
    _effectiveBooster.erase(std::remove(_effectiveBooster.begin(), _effectiveBooster.end(), &token),
                            _effectiveBooster.end());
}

// The BOOSTER_EXHAUSTED listener is left alone, since a token just launched leaves the pitch
// through here and must still report its end.
void BoosterController::removeBooster(Booster& token) {
    _grid.remove(&token);
    unlisten(token, Booster::BOOSTER);
    unlisten(token, Booster::BOOSTER_ELAPSED);
    if (Recorder* rec = ground->recorder()) rec->exhaust(&token);
    // The grid, the listeners and the recorder are dealt with even for a disposed token; only its
    // body and pictures are off limits.
    if (token.disposed()) return;
    constexpr double OFF = physic::DisplayStatus::EXHAUSTED;
    token.body().x = OFF;
    token.picture()->setPosition(OFF, token.picture()->y());
    token.shadowPicture()->setPosition(OFF, token.shadowPicture()->y());
}

// Ends the running effects only; tokens on the pitch and the booked tick remain. Each effect is
// popped and unlistened before deactivate(), so onBoosterExhausted() does not touch the list
// during the loop.
void BoosterController::reset() {
    if (_sparks) _sparks->reset();
    while (!_effectiveBooster.empty()) {
        Booster* last = _effectiveBooster.back();
        _effectiveBooster.pop_back();
        unlisten(*last, Booster::BOOSTER_EXHAUSTED);
        last->deactivate();
    }
}

void BoosterController::dispose() {
    if (_disposed) return;
    _disposed = true;
    cancelPending();
    // The handlers capture this controller while the ground keeps the tokens, so they must go
    // before the controller does. The tokens must still exist at this point.
    for (const Listening& l : _listening) l.token->events().removeEventListener(l.id);
    _listening.clear();
    if (_sparks) _sparks->dispose();
    _sparks.reset();
    removeAllEventListeners();
}

}  // namespace gameplay
