#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/GameSessionClock.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Juggler;
}

namespace model {

class GameStats;

// One match as the rules see it: the match clock (frame timestamps minus paused spans) with two
// halves, the end of regular time, golden-goal extra time and bought extra periods, the score, the
// winner and the coin rewards. Beside it, static, lives the match-time scheduler, one shared clock
// on the animation clock that each new session replaces.
class GameSession : public platform::EventDispatcher {
  public:
    static constexpr uint32_t HOME = 0;
    static constexpr uint32_t VISITOR = 1;
    static constexpr int GAME_TIMEOUT = 120000;  // ms of match time: regular time
    static constexpr int BOOSTER_TIME = 90000;   // ms of match time one bought extra period adds
    static constexpr int WON_POINTS = 3;
    static constexpr int DRAW_POINTS = 1;
    static constexpr int LOST_POINTS = 0;
    static constexpr const char* GOAL_ADDED_EVENT = "goal_added_event";
    static constexpr const char* HALF_TIME_EVENT = "half_time_event";
    static constexpr const char* GAME_TIMEOUT_EVENT = "game_timeout_event";

    // Pays the coin rewards of a match.
    class IGpRewardBuilder {
      public:
        virtual ~IGpRewardBuilder() = default;
        virtual void rewardGoal(int level, bool useSpecialRule) = 0;
        virtual void rewardMatchWon(int level) = 0;
        virtual void rewardMatchDraw(int level) = 0;
        virtual void rewardMatchLost(int level) = 0;
    };

    // A special rule's judgement of the running match.
    struct RuleVerdict {
        bool finished = false;
        bool win = false;
        bool outTime = false;
    };

    // Judges a match played under a special rule. `myteam` is the user's team as registered with
    // the statistics.
    class IRuleManager {
      public:
        virtual ~IRuleManager() = default;
        virtual const RuleVerdict& isFinished(GameSession& session, GameStats* stat, int myteam,
                                              bool finishOnGoal) = 0;
    };

    // The special world whose step is played.
    class IBonusWorld {
      public:
        virtual ~IBonusWorld() = default;
        virtual int minimumLevel() const = 0;
    };

    // Which rule definition a session is judged by.
    struct RuleSource {
        enum class Kind { Default, StoryLevel, SpecialStep };
        Kind kind = Kind::Default;
        // StoryLevel: the level (its alternative mission once unlocked); SpecialStep: the step
        // index worked out from the level and the world's minimum level.
        int index = 0;
    };
    using RuleManagerFactory = std::function<std::unique_ptr<IRuleManager>(GameSession&, const RuleSource&)>;
    using RewardBuilderFactory = std::function<std::unique_ptr<IGpRewardBuilder>()>;

    GameSession(int level, bool goldenGoal = true, bool rewardGp = true, int gameTimeout = -1,
                bool hasHalfTime = true, bool finishOnGoal = false,
                std::unique_ptr<IGpRewardBuilder> rewardBuilder = nullptr, bool isWorldCup = false,
                bool specialRules = false, const IBonusWorld* isBonusWorld = nullptr);
    ~GameSession() override;

    void start();
    void pause();
    void resume();
    void update(GameStats* stat, int myteam);
    bool isFinished(GameStats* stat, int myteam);
    void addGoal(uint32_t side, uint32_t playerSide);
    void whistle(uint32_t playerSide);
    void addHalfTime();

    // The live pair: callers may write into it.
    std::array<uint32_t, 2>& scores() { return _scores; }
    const std::array<uint32_t, 2>& scores() const { return _scores; }
    bool isDraw() const { return _scores[0] == _scores[1]; }
    uint32_t winner() const;
    void forceWinner(uint32_t side);
    int getPoints() const;

    bool isInExtraTime() const { return _isInExtraTime; }
    bool rewardGp() const { return _rewardGp; }
    int gameTimeout() const { return _gameTimeout; }
    bool hasPlayerWon() const { return _playerHasWon; }
    void setHasPlayerWon(bool won) { _playerHasWon = won; }
    void nameState(const std::string& winner, const std::string& loser);
    std::string winnerName() const;
    std::string loserName() const;
    int level() const { return _level; }
    bool isWorldCup() const { return _isWorldCup; }
    bool useSpecialRule() const { return _useSpecialRule; }
    const IBonusWorld* isBonusWorld() const { return _isBonusWorld; }
    IRuleManager* ruleManager() const { return _ruleManager.get(); }
    bool paused() const { return _pausedTs >= 0; }
    bool halfTimeReached() const { return _halfTimeReached; }
    bool timeoutSent() const { return _timeoutSent; }

    void fakeStartTs(uint32_t startTs) { _startTs = startTs; }
    // Puts the shared scheduler clock back on the animation clock when it is not there.
    void wake();
    // Drops every pending call of the scheduler clock this session created.
    void clear();
    // Releases the session; the shared clock goes with it only when this session created it.
    void dispose();

    uint32_t timer = 0;
    bool live = true;

    // --- the match-time scheduler -------------------------------------------------------------
    template <class T, class... Params, class... Args>
    static int delegateTimeout(T* obj, void (T::*func)(Params...), double delay, Args&&... args) {
        return delegateTimeout(
            [obj, func, ... a = std::forward<Args>(args)]() mutable { (obj->*func)(a...); }, delay);
    }
    template <class T, class... Params, class... Args>
    static int delegateTimeout(const T* obj, void (T::*func)(Params...) const, double delay, Args&&... args) {
        return delegateTimeout(
            [obj, func, ... a = std::forward<Args>(args)]() mutable { (obj->*func)(a...); }, delay);
    }
    // Throws std::runtime_error when no session has made a clock.
    static int delegateTimeout(std::function<void()> fn, double delay);
    static void cancelTimeout(int id);
    // Match time in ms since the current clock was made; throws without a clock.
    static double millisecond();
    static GameSessionClock* sharedClock() { return s_clock.get(); }

    // The animation clock the scheduler runs on (the match objects' clock). Set before the first
    // session; set to null before destroying it.
    static void setAnimationClock(platform::Juggler* juggler);
    static platform::Juggler* animationClock() { return s_juggler; }
    // Hooks filled by the rules and rewards code: without them a session judges by the clock and
    // score only and pays no default rewards.
    static void setRuleManagerFactory(RuleManagerFactory factory) { s_ruleFactory = std::move(factory); }
    static void setDefaultRewardBuilderFactory(RewardBuilderFactory factory) {
        s_rewardFactory = std::move(factory);
    }
    // Tests: forget the shared clock and the hooks.
    static void resetForTests();

    // The frame timestamp the match clock reads (the stage clock's whole milliseconds).
    static uint32_t now();

  private:
    static void retireSharedClock();
    static void freeRetired();

    uint32_t _startTs = 0;
    bool _goldenGoal;
    std::unique_ptr<IGpRewardBuilder> _rewardBuilder;
    bool _timeoutSent = false;
    bool _halfTimeReached = false;
    bool _isInExtraTime = false;
    double _pausedTs = -1;
    double _halfTime;
    int _level;
    bool _rewardGp;
    int _gameTimeout;
    bool _finishOnGoal;
    bool _playerHasWon = false;
    std::unique_ptr<IRuleManager> _ruleManager;
    std::optional<RuleVerdict> _dataRm;
    bool _useSpecialRule = false;
    bool _isWorldCup = false;
    const IBonusWorld* _isBonusWorld = nullptr;
    bool _stopCountingTimer = false;
    std::array<uint32_t, 2> _scores{0, 0};
    std::map<std::string, std::string> _nameState;
    uint64_t _clockSerial = 0;
    bool _disposed = false;

    static std::unique_ptr<GameSessionClock> s_clock;
    static std::vector<std::unique_ptr<GameSessionClock>> s_retired;
    static platform::Juggler* s_juggler;
    static uint64_t s_serial;
    static RuleManagerFactory s_ruleFactory;
    static RewardBuilderFactory s_rewardFactory;
};

}  // namespace model
