#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "model/GameSession.h"
#include "model/GameStats.h"

namespace enginetest {

// Pays nothing; writes down what it was asked to pay.
class RecordingRewards : public model::GameSession::IGpRewardBuilder {
  public:
    explicit RecordingRewards(std::vector<std::string>* log) : _log(log) {}
    void rewardGoal(int level, bool special) override {
        _log->push_back("goal " + std::to_string(level) + (special ? " special" : ""));
    }
    void rewardMatchWon(int level) override { _log->push_back("won " + std::to_string(level)); }
    void rewardMatchDraw(int level) override { _log->push_back("draw " + std::to_string(level)); }
    void rewardMatchLost(int level) override { _log->push_back("lost " + std::to_string(level)); }

  private:
    std::vector<std::string>* _log;
};

struct StoryMatchOptions {
    int level = 1;
    bool goldenGoal = false;
    int gameTimeout = -1;
    bool hasHalfTime = true;
    bool isWorldCup = false;
    bool specialRules = false;
    int playersCount = 4;
    std::vector<std::string> homeIds{"amateurk_1", "amateur_1", "amateur_2",
                                     "amateur_3",  "amateur_4", "amateur_5"};
    std::vector<std::string> awayIds{"russiak_1", "russia_1", "russia_2", "russia_3", "russia_4"};
};

// Scenario "session for a story match": a session and its statistics built and driven as a story
// match screen does: start and pause at set-up, wake and resume at each kick-off, update at the end
// of every match frame, pause and addGoal at a goal. The user is the home side.
class StoryMatch {
    FrameDriver& _driver;
    int _step = 0;

  public:
    explicit StoryMatch(FrameDriver& driver, StoryMatchOptions options = {})
        : _driver(driver),
          options(options),
          session(options.level, options.goldenGoal, true, options.gameTimeout, options.hasHalfTime, false,
                  std::make_unique<RecordingRewards>(&rewards), options.isWorldCup, options.specialRules),
          stats(session) {
        stats.registerGround({2748, 10, 685 - 150, 685 + 150});
        home = stats.registerTeam(options.homeIds, options.playersCount);
        away = stats.registerTeam(options.awayIds, options.playersCount);
        session.start();
        session.pause();
        for (const char* e : {model::GameSession::HALF_TIME_EVENT, model::GameSession::GAME_TIMEOUT_EVENT,
                              model::GameSession::GOAL_ADDED_EVENT})
            session.addEventListener(e, [this](platform::Event& ev) {
                events.push_back(ev.type() + "@" + std::to_string(session.timer));
            });
        _step = driver.onMatchFrame([this] {
            if (updating) session.update(&stats, home);
        });
    }

    ~StoryMatch() { _driver.removeMatchFrame(_step); }

    void kickOff() {
        session.wake();
        session.resume();
        stats.resume();
    }
    // A goal as the match screen sees it: the session stops, counts it, the statistics note it.
    void goal(uint32_t side) {
        session.pause();
        stats.pause();
        session.addGoal(side, model::GameSession::HOME);
        stats.goalScoredHandler(side);
    }

    StoryMatchOptions options;
    std::vector<std::string> rewards;
    std::vector<std::string> events;
    model::GameSession session;
    model::GameStats stats;
    model::GameStats::TeamHandle home = 0;
    model::GameStats::TeamHandle away = 0;
    bool updating = true;
};

}  // namespace enginetest
