#pragma once
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "model/GameSession.h"
#include "model/rule/Rule.h"

namespace controller {

// Judges a running match against a special rule (the default rule when none is given), from the
// home side's point of view: score slot 0 and the possession of the user's team are the user's.
class RuleManager : public model::GameSession::IRuleManager {
  public:
    RuleManager(model::GameSession& session, const std::optional<nlohmann::json>& ruleSpecial = std::nullopt);

    // The verdict now. The manager keeps one verdict and rewrites it at every judgement, so every
    // holder of the answer sees the latest one. `myteam` is the user's team as registered with the
    // statistics; without statistics the possession is unknown and every possession test fails.
    const model::GameSession::RuleVerdict& isFinished(model::GameSession& session, model::GameStats* stat,
                                                      int myteam, bool finishOnGoal) override;
    const model::Rule& rule() const { return _rule; }
    model::GameSession& session() const { return *_session; }

    // The manager a session is judged by: the special rule of the step's special mission, of the
    // level's mission as the content gives it with the alternative allowed, or the default rule.
    static std::unique_ptr<model::GameSession::IRuleManager> forSession(
        model::GameSession& session, const model::GameSession::RuleSource& source);
    // Gives every new session its manager (forSession).
    static void install();

  private:
    model::GameSession* _session;
    model::Rule _rule;
    model::GameSession::RuleVerdict _verdict;
};

}  // namespace controller
