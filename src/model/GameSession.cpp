/*
 * Runs one match from frame timestamps: start() stamps the beginning, update() derives the match
 * time each frame and raises the half-time and time-out events, and whistle() pays the result. A
 * special rule, when a manager for it exists, replaces the clock and score as judge. The scheduler
 * clock is static and shared; a new session retires the old one, and a serial number tells each
 * session whether the current clock is its own.
 */
#include "model/GameSession.h"

#include <cmath>
#include <stdexcept>

#include "math/Truncate.h"
#include "model/GameStats.h"
#include "platform/core/Debug.h"
#include "platform/display/Juggler.h"
#include "platform/stage/NativeStage.h"

namespace model {

std::unique_ptr<GameSessionClock> GameSession::s_clock;
// Clocks retired while still running one of their calls wait here until freeRetired() finds them
// idle.
std::vector<std::unique_ptr<GameSessionClock>> GameSession::s_retired;
platform::Juggler* GameSession::s_juggler = nullptr;
uint64_t GameSession::s_serial = 0;
GameSession::RuleManagerFactory GameSession::s_ruleFactory;
GameSession::RewardBuilderFactory GameSession::s_rewardFactory;

GameSession::GameSession(int level, bool goldenGoal, bool rewardGp, int gameTimeout, bool hasHalfTime,
                         bool finishOnGoal, std::unique_ptr<IGpRewardBuilder> rewardBuilder, bool isWorldCup,
                         bool specialRules, const IBonusWorld* isBonusWorld)
    : _goldenGoal(goldenGoal),
      _level(level),
      _rewardGp(rewardGp),
      _finishOnGoal(finishOnGoal),
      _isWorldCup(isWorldCup),
      _isBonusWorld(isBonusWorld) {
    _gameTimeout = gameTimeout >= 0 ? gameTimeout : GAME_TIMEOUT;
    // A negative limit means the default, so 120000 puts half time at 60000. Without a half time
    // the -1 fails the >= 0 test in update().
    _halfTime = hasHalfTime ? _gameTimeout / 2.0 : -1;
    if (finishOnGoal) _isInExtraTime = true;
    _rewardBuilder =
        rewardBuilder ? std::move(rewardBuilder) : (s_rewardFactory ? s_rewardFactory() : nullptr);

    if (!isWorldCup && s_ruleFactory) {
        RuleSource source;
        if (specialRules && isBonusWorld) {
            source.kind = RuleSource::Kind::SpecialStep;
            // Two levels share a step through integer division: with a minimum level of 10, levels
            // 10 and 11 give 0, and 12 gives 1.
            source.index = (level - isBonusWorld->minimumLevel()) / 2;
        } else if (specialRules) {
            source.kind = RuleSource::Kind::StoryLevel;
            source.index = level;
        }
        // The factory receives a session still under construction: useSpecialRule() is still false
        // and the shared clock is still the previous match's.
        _ruleManager = s_ruleFactory(*this, source);
    }
    _useSpecialRule = specialRules && !isWorldCup;
    if (_useSpecialRule && !_ruleManager) {
        platform::Debug::trace("GameSession: no rule manager for a special rule; judging by clock and score");
        _useSpecialRule = false;
    }

    // The old clock's calls belong to the previous match: none of them may run any more.
    retireSharedClock();
    s_clock = std::make_unique<GameSessionClock>(++s_serial);
    _clockSerial = s_serial;
    if (s_juggler) s_juggler->add(s_clock.get());
}

GameSession::~GameSession() {
    dispose();
}

uint32_t GameSession::now() {
    if (!platform::NativeStage::exists())
        throw std::runtime_error("GameSession needs the stage's frame clock");
    return static_cast<uint32_t>(platform::NativeStage::instance().getTimer());
}

void GameSession::start() {
    _startTs = now();
    _scores = {0, 0};
}

void GameSession::pause() {
    _pausedTs = now();
}

void GameSession::resume() {
    if (_pausedTs < 0) return;
    uint32_t t = now();
    if (_stopCountingTimer) {
        // Cut to a whole millisecond after the subtraction, like the other stamps: with an odd
        // match length the second half starts at the next whole millisecond past half time.
        double start = std::trunc(static_cast<double>(t) - _halfTime);
        // Goes through int64_t because converting a negative double straight to an unsigned type
        // is undefined; the integer cast wraps instead.
        _startTs = static_cast<uint32_t>(static_cast<int64_t>(start));
        _stopCountingTimer = false;
    } else {
        // Moves the start by the length of the pause. Started at 1000, paused at 5000 and resumed
        // at 8000, the start becomes 4000 and the timer still reads 4000.
        _startTs += t - math::truncateToUint32(_pausedTs);
    }
    _pausedTs = -1;
}

void GameSession::update(GameStats* stat, int myteam) {
    if (_pausedTs >= 0) return;
    timer = now() - _startTs;
    if (_halfTime >= 0 && timer >= _halfTime && !_halfTimeReached) {
        pause();
        _halfTimeReached = true;
        _stopCountingTimer = true;
        // The pause and both flags are set before this, so a listener may call resume() at once.
        // Resuming at 100000 with half time at 60000 sets the start to 40000, dropping any
        // overshoot.
        dispatchEventWith(HALF_TIME_EVENT);
        return;
    }
    if (isFinished(stat, myteam) && !_timeoutSent) {
        // A level score under the golden goal sends no event; later updates repeat this test until
        // the scores differ.
        if (_scores[0] != _scores[1] || !_goldenGoal) {
            timer = static_cast<uint32_t>(_gameTimeout);
            // Marked before telling anyone: a listener may buy an extra period at once.
            _timeoutSent = true;
            dispatchEventWith(GAME_TIMEOUT_EVENT);
        } else {
            _isInExtraTime = true;
        }
    }
}

bool GameSession::isFinished(GameStats* stat, int myteam) {
    // A finished verdict is final: the rule manager is not asked again.
    if (_dataRm && _dataRm->finished) return true;
    if (_useSpecialRule && _ruleManager) {
        _dataRm = _ruleManager->isFinished(*this, stat, myteam, _finishOnGoal);
        return _dataRm->finished;
    }
    if (_finishOnGoal && (_scores[0] > 0 || _scores[1] > 0)) return true;
    return timer >= static_cast<uint32_t>(_gameTimeout);
}

void GameSession::addGoal(uint32_t side, uint32_t playerSide) {
    if (side == HOME || side == VISITOR) ++_scores[side];
    if (side == playerSide && _rewardGp && _rewardBuilder)
        _rewardBuilder->rewardGoal(_level, _useSpecialRule);
    // Sent after the score and reward, so listeners read the new score. A side that is neither
    // HOME nor VISITOR changes no score but still sends it.
    dispatchEventWith(GOAL_ADDED_EVENT);
}

void GameSession::whistle(uint32_t playerSide) {
    // A golden goal ends extra time without a time-out event: its winner is paid as at full time.
    bool decided = _timeoutSent || (_isInExtraTime && !isDraw());
    if (!decided || !_rewardGp || !_rewardBuilder) return;
    // A special rule knows only a win: at 2-2 a winning verdict pays HOME the win, and a failed
    // one pays nothing.
    if (isDraw() && !_useSpecialRule)
        _rewardBuilder->rewardMatchDraw(_level);
    else if (winner() == playerSide)
        _rewardBuilder->rewardMatchWon(_level);
    else if (!_useSpecialRule)
        _rewardBuilder->rewardMatchLost(_level);
}

// Extends the limit, for example from 120000 to 210000, and rearms the time-out event. With the
// golden goal off, a draw at the new limit ends the match.
void GameSession::addHalfTime() {
    _gameTimeout += BOOSTER_TIME;
    _isInExtraTime = false;
    _timeoutSent = false;
    _goldenGoal = false;
}

// A level score names VISITOR here, so ask isDraw() first.
uint32_t GameSession::winner() const {
    if (_useSpecialRule) return _dataRm && _dataRm->win ? HOME : VISITOR;
    return _scores[0] > _scores[1] ? HOME : VISITOR;
}

void GameSession::forceWinner(uint32_t side) {
    if (side == HOME) {
        // Raises the score only as far as needed: 1-3 becomes 4-3, and a side already ahead keeps
        // its score.
        if (_scores[0] <= _scores[1]) _scores[0] = _scores[1] + 1;
    } else if (side == VISITOR) {
        if (_scores[1] <= _scores[0]) _scores[1] = _scores[0] + 1;
    }
}

int GameSession::getPoints() const {
    if (isDraw()) return DRAW_POINTS;
    return winner() == HOME ? WON_POINTS : LOST_POINTS;
}

void GameSession::nameState(const std::string& winner, const std::string& loser) {
    _nameState["winner"] = winner;
    _nameState["loser"] = loser;
}

std::string GameSession::winnerName() const {
    auto it = _nameState.find("winner");
    return it == _nameState.end() ? std::string() : it->second;
}

std::string GameSession::loserName() const {
    auto it = _nameState.find("loser");
    return it == _nameState.end() ? std::string() : it->second;
}

void GameSession::wake() {
    if (s_clock && s_juggler && !s_juggler->contains(s_clock.get())) s_juggler->add(s_clock.get());
}

void GameSession::clear() {
    if (s_clock && s_clock->serial() == _clockSerial) s_clock->clear();
}

void GameSession::dispose() {
    if (_disposed) return;
    _disposed = true;
    _scores = {0, 0};
    _rewardBuilder.reset();
    _ruleManager.reset();
    // A newer session may have replaced the clock; its pending calls must survive the disposal of
    // this one.
    if (s_clock && s_clock->serial() == _clockSerial) retireSharedClock();
    freeRetired();
}

void GameSession::retireSharedClock() {
    freeRetired();
    if (!s_clock) return;
    // The juggler is given a raw pointer, so the clock must leave it before being freed.
    if (s_juggler) s_juggler->remove(s_clock.get());
    s_clock->retire();
    // A clock retired from inside one of its own calls is still on the stack: free it later.
    if (s_clock->ticking()) s_retired.push_back(std::move(s_clock));
    // Frees an idle clock; after the move above the pointer is already null.
    s_clock.reset();
}

void GameSession::freeRetired() {
    std::erase_if(s_retired, [](const auto& c) { return !c->ticking(); });
}

// The returned id is meaningful only to the current clock, so don't keep it into the next match.
int GameSession::delegateTimeout(std::function<void()> fn, double delay) {
    if (!s_clock) throw std::runtime_error("GameSession.delegateTimeout: no match clock");
    return s_clock->schedule(std::move(fn), delay);
}

void GameSession::cancelTimeout(int id) {
    if (s_clock) s_clock->cancel(id);
}

double GameSession::millisecond() {
    if (!s_clock) throw std::runtime_error("GameSession.millisecond: no match clock");
    return s_clock->millisecond();
}

void GameSession::setAnimationClock(platform::Juggler* juggler) {
    if (juggler == s_juggler) return;
    if (s_clock && s_juggler) s_juggler->remove(s_clock.get());
    s_juggler = juggler;
    if (s_clock && s_juggler) s_juggler->add(s_clock.get());
}

// Frees the clock without checking whether it is ticking, so never call this from a scheduled
// call. s_serial keeps counting, so an older session can't mistake a new clock for its own.
void GameSession::resetForTests() {
    if (s_clock && s_juggler) s_juggler->remove(s_clock.get());
    s_clock.reset();
    s_retired.clear();
    s_juggler = nullptr;
    s_ruleFactory = nullptr;
    s_rewardFactory = nullptr;
}

}  // namespace model
