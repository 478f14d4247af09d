#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TeamMatch.h"  // same folder: benchmarks include this without the tests path
#include "ai/MatchAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "kw/utils/Random.h"
#include "kw/utils/RandomSeed.h"
#include "model/GameData.h"

namespace enginetest {

// Scenario "AI match": two sides on the match AI (TeamMatch), and the bare course of a match around
// them as a match screen runs it: the down side kicks off, "kicked_off" starts play on both sides, a
// goal makes the side that conceded kick off after a pause for the celebration, half time walks both
// off and changes ends, and the match ends after two halves of free play. It counts what a football
// match should show: touches, kicks at goal, saves, tackles, how long kick-offs take and how long
// anybody stays against a wall.
class AIMatch {
  public:
    static constexpr int HALF_FRAMES = 3600;         // frames of free play in a half
    static constexpr int CELEBRATION_FRAMES = 180;   // from a goal to the next kick-off
    static constexpr int WALK_OFF_FRAMES = 120;      // from half time to the change of ends
    static constexpr double WALL_MARGIN_WIDTHS = 1;  // a player this close to a wall stands against it

    enum class Period { KICK_OFF, PLAY, GOAL, HALF_TIME, OVER };

    // Side 0 (home) is the down side at the start unless it is built at the top; side 1 the other.
    struct SideStats {
        int goals = 0;
        int touches = 0;
        int possessionFrames = 0;
        int kicks = 0;
        int shots = 0;
        int shotsOnTarget = 0;
        int saves = 0;
        int tackles = 0;
        int passes = 0;
    };

    // With one half the sides never change ends. `homeAtTop` makes side 0 the up side: it starts at
    // the top and kicks off the second half.
    AIMatch(FrameDriver& driver, int32_t seed, SideSetup up = {}, SideSetup down = {},
            int halfFrames = HALF_FRAMES, int halves = 2, bool homeAtTop = false)
        : _driver(driver), _halfFrames(halfFrames), _halves(halves), _unseeded(seed ^ 0x5bd1e995) {
        // The draws a match leaves to the unseeded generator come from a fixed sequence too, so one
        // seed always plays the same match. The rosters draw from that generator when they are
        // first built: that happens before, as at the game's start-up.
        if (!model::GameData::initialised()) model::GameData::init();
        kw::Random::setSource([this] { return _unseeded.nextNumber(); });
        up.ai = down.ai = &ai::MatchAI::instance();
        match = std::make_unique<TeamMatch>(driver, seed, up, down);
        sides = {match->down.get(), match->up.get()};
        if (homeAtTop) std::swap(sides[0], sides[1]);
        for (int s = 0; s < 2; ++s) {
            gameplay::Team& t = *sides[static_cast<size_t>(s)];
            std::vector<std::string> ids{t.keeper()->keeperData().id()};
            for (auto* p : t.players()) ids.push_back(p->pData().id());
            int handle = match->stats->registerTeam(ids, static_cast<int>(t.players().size()));
            _statsTeam[static_cast<size_t>(s)] = handle;
            for (auto* p : t.allPlayers()) p->statsTeam = handle;
            t.addEventListener(gameplay::Team::KICKED_OFF, [this](platform::Event&) { kickedOff(); });
            for (auto* p : t.players()) _tackleTs.push_back(p->tackleTs());
        }
        _pinned.assign(_tackleTs.size(), 0);
        maxPinnedFrames.assign(_tackleTs.size(), 0);
        match->ground->addEventListener(gameplay::Ground::GOAL_SCORED_EVENT,
                                        [this](platform::Event&) { goal(); });
        match->ball->dispatcher.addEventListener(gameplay::Ball::SHOT,
                                                 [this](platform::Event&) { kicked(); });
        // After the match's own frame step, before the animation clock.
        _step = driver.onMatchFrame([this] { countFrame(); });
    }
    ~AIMatch() {
        _driver.removeMatchFrame(_step);
        match.reset();
        kw::Random::setSource(nullptr);
    }
    AIMatch(const AIMatch&) = delete;
    AIMatch& operator=(const AIMatch&) = delete;

    // The next kick-off: ball on the centre spot, both sides set up again.
    void initGame() {
        match->ground->reset();
        match->ball->reset();
        match->ball->translate(match->ground->fieldWidth / 2, match->ground->fieldHeight / 2);
        match->kickOff();
        period = Period::KICK_OFF;
        _kickOffStart = frames;
        _onTargetKick = -1;
    }
    // Frames until the match is over (or the limit).
    void runToEnd(int limit = 40000) {
        for (int i = 0; i < limit && period != Period::OVER; ++i) _driver.frames(1);
    }

    // Every side's players, down side first.
    std::vector<gameplay::FieldPlayer*> fieldPlayers() const {
        std::vector<gameplay::FieldPlayer*> out;
        for (auto* t : sides) out.insert(out.end(), t->players().begin(), t->players().end());
        return out;
    }
    int sideOf(const gameplay::Player* p) const {
        if (!p) return -1;
        return sides[0]->belongsToTeam(p) ? 0 : sides[1]->belongsToTeam(p) ? 1 : -1;
    }
    double secondsPinned() const {
        return *std::max_element(maxPinnedFrames.begin(), maxPinnedFrames.end()) / 60.0;
    }
    int longestKickOffFrames() const {
        return kickOffFrames.empty() ? 0 : *std::max_element(kickOffFrames.begin(), kickOffFrames.end());
    }
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](double v) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 8; ++i) {
                h ^= (bits >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        mix(match->ball->position().x);
        mix(match->ball->position().y);
        for (auto* t : sides)
            for (auto* p : t->allPlayers()) {
                mix(p->position().x);
                mix(p->position().y);
            }
        for (const auto& s : side) mix(s.goals);
        return h;
    }

    std::unique_ptr<TeamMatch> match;
    std::vector<gameplay::Team*> sides;
    SideStats side[2];
    SideStats firstHalf[2];  // the figures at half time
    Period period = Period::KICK_OFF;
    int frames = 0;
    int playFrames = 0;
    std::vector<int> kickOffFrames;
    std::vector<int> kickOffSides;
    // Each goal: who scored, who had kicked off before it, frames of play from that kick-off.
    struct Goal {
        int scorer;
        int kickOffSide;
        int framesAfterKickOff;
        int possessionChanges;  // how often the ball went from one side to the other
        int half;
        bool firstKickOffOfHalf;
    };
    std::vector<Goal> goalLog;
    int framesInKickerAttack = 0, framesInKickerDefence = 0;
    // The longest stretch of free play each field player (down side first) spent against a wall.
    std::vector<int> maxPinnedFrames;
    // Called after every frame, for traces.
    std::function<void(AIMatch&)> onFrame;

  private:
    void kickedOff() {
        if (period != Period::KICK_OFF) return;
        kickOffFrames.push_back(frames - _kickOffStart);
        _playStart = frames;
        _kickOffSide = sideOf(match->ball->ballController());
        kickOffSides.push_back(_kickOffSide);
        _firstOfHalf = _halfKickOffs++ == 0;
        _changes = 0;
        _lastSide = _kickOffSide;
        period = Period::PLAY;
        match->play();
    }
    void goal() {
        if (period != Period::PLAY) return;
        // The side whose goal lies at the end the ball went in at conceded.
        bool top = match->ball->position().y < match->ground->fieldHeight / 2;
        int conceded = -1;
        for (int s = 0; s < 2; ++s)
            if ((sides[static_cast<size_t>(s)]->field() == gameplay::Team::UP_FIELD) == top) conceded = s;
        int scorer = 1 - conceded;
        ++side[scorer].goals;
        goalLog.push_back({scorer, _kickOffSide, frames - _playStart, _changes,
                           playFrames >= _halfFrames ? 2 : 1, _firstOfHalf});
        sides[static_cast<size_t>(conceded)]->behavior().submit("phase_fail");
        sides[static_cast<size_t>(scorer)]->behavior().submit("phase_goal");
        period = Period::GOAL;
        _periodStart = frames;
        _onTargetKick = -1;
    }
    void kicked() {
        gameplay::Player* kicker = match->ball->ballController();
        int s = sideOf(kicker);
        if (s < 0 || !kicker->asFieldPlayer()) return;
        ++side[s].kicks;
        int before = side[s].shotsOnTarget;
        side[s].shots = match->stats->getShots(_statsTeam[static_cast<size_t>(s)], false);
        side[s].shotsOnTarget = match->stats->getShots(_statsTeam[static_cast<size_t>(s)], true);
        _onTargetKick = side[s].shotsOnTarget > before ? s : -1;
        _lastKicker = kicker;
    }
    void countFrame() {
        ++frames;
        gameplay::Ball& ball = *match->ball;
        gameplay::Player* c = ball.ballController();
        int s = sideOf(c);
        if (c != _lastController) {
            if (s >= 0) {
                ++side[s].touches;
                if (s != _lastSide) ++_changes;
                _lastSide = s;
                // A team-mate of the last field player to hold it took the ball: a pass went through.
                if (_lastHolder && c != _lastHolder && sideOf(_lastHolder) == s && c->asFieldPlayer())
                    ++side[s].passes;
                if (c->asFieldPlayer()) _lastHolder = c;
                // A keeper who takes a kick on target at his goal saved it.
                if (c->asKeeper() && _onTargetKick == 1 - s) {
                    ++side[s].saves;
                    _onTargetKick = -1;
                }
                if (c->asFieldPlayer()) _onTargetKick = -1;
            }
            _lastController = c;
        }
        for (int k = 0; k < 2; ++k) {
            gameplay::Keeper* keeper = sides[static_cast<size_t>(k)]->keeper();
            bool bounced = keeper->hasJustBounced();
            if (bounced && !_keeperBounced[k] && _onTargetKick == 1 - k) {
                ++side[k].saves;
                _onTargetKick = -1;
            }
            _keeperBounced[k] = bounced;
        }
        if (s >= 0 && period == Period::PLAY) ++side[s].possessionFrames;
        if (period == Period::PLAY && _kickOffSide >= 0) {
            // The ball in the half the kick-off side attacks.
            bool upHalf = ball.position().y < match->ground->fieldHeight / 2;
            bool kickerAttacksUp =
                sides[static_cast<size_t>(_kickOffSide)]->field() == gameplay::Team::DOWN_FIELD;
            ++(upHalf == kickerAttacksUp ? framesInKickerAttack : framesInKickerDefence);
        }
        auto players = fieldPlayers();
        const double W = match->ground->fieldWidth, L = match->ground->fieldHeight;
        for (size_t i = 0; i < players.size(); ++i) {
            gameplay::FieldPlayer* p = players[i];
            if (p->tackleTs() != _tackleTs[i] && p->tackleTs() >= 0) ++side[sideOf(p)].tackles;
            _tackleTs[i] = p->tackleTs();
            const double m = WALL_MARGIN_WIDTHS * p->width;
            const math::Vector2D& q = p->position();
            // A player knocked down next to a wall lies there; he is not stuck against it.
            bool wall = (q.x < m || q.x > W - m || q.y < m || q.y > L - m) && !p->checkTackled();
            if (period == Period::PLAY && wall)
                maxPinnedFrames[i] = std::max(maxPinnedFrames[i], ++_pinned[i]);
            else if (period == Period::PLAY || !wall)
                _pinned[i] = 0;
        }
        switch (period) {
            case Period::PLAY:
                ++playFrames;
                if (playFrames % _halfFrames == 0) {
                    for (auto* t : sides) t->behavior().submit("phase_home");
                    period = playFrames >= _halves * _halfFrames ? Period::OVER : Period::HALF_TIME;
                    if (playFrames == _halfFrames) std::copy(side, side + 2, firstHalf);
                    _periodStart = frames;
                }
                break;
            case Period::GOAL:
                if (frames - _periodStart >= CELEBRATION_FRAMES) initGame();
                break;
            case Period::HALF_TIME:
                if (frames - _periodStart >= WALK_OFF_FRAMES) {
                    for (auto* t : sides) t->onHalfTime();
                    _halfKickOffs = 0;
                    initGame();
                }
                break;
            default:
                break;
        }
        if (onFrame) onFrame(*this);
    }

    FrameDriver& _driver;
    int _step = 0;
    int _halfFrames;
    int _halves;
    int _statsTeam[2] = {0, 0};
    int _kickOffStart = 0;
    int _periodStart = 0;
    int _playStart = 0;
    int _kickOffSide = -1;
    int _changes = 0;
    int _halfKickOffs = 0;
    bool _firstOfHalf = false;
    int _lastSide = -1;
    int _onTargetKick = -1;
    bool _keeperBounced[2] = {false, false};
    gameplay::Player* _lastController = nullptr;
    gameplay::Player* _lastHolder = nullptr;
    gameplay::Player* _lastKicker = nullptr;
    kw::RandomSeed _unseeded;
    std::vector<int32_t> _tackleTs;
    std::vector<int> _pinned;
};

}  // namespace enginetest
