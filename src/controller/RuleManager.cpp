/*
 * Judges a match from its score, clock and possession. Win tests are counted first, lose tests
 * second and plain time-out last, so a state that meets both the win and the lose condition is a
 * win. Sessions obtain their judge through the factory that install() registers, which looks up a
 * mission's own rule and otherwise leaves the default one in place.
 */
#include "controller/RuleManager.h"

#include <limits>

#include "model/GameData.h"
#include "model/GameStats.h"
#include "model/Mission.h"

namespace controller {

namespace {
// With a total of 60, moreLess 1 accepts exactly 60, while any other moreLess accepts only values
// below 60.
bool possessionHolds(const model::Rule::Possession& test, double possession) {
    // NaN (no possession yet) fails both comparisons.
    return test.moreLess == 1 ? possession >= test.total : possession < test.total;
}
}  // namespace

RuleManager::RuleManager(model::GameSession& session, const std::optional<nlohmann::json>& ruleSpecial)
    : _session(&session), _rule(ruleSpecial ? *ruleSpecial : model::Rule::ruleCloned()) {}

const model::GameSession::RuleVerdict& RuleManager::isFinished(model::GameSession& session,
                                                               model::GameStats* stat, int myteam,
                                                               bool finishOnGoal) {
    const auto& r = _rule.dataRule();
    const auto& scores = session.scores();
    int64_t home = scores[model::GameSession::HOME];
    int64_t visitor = scores[model::GameSession::VISITOR];
    // Scaled to percent, the unit in which the rule's possession totals are compared.
    double possession = stat ? stat->getPosession(myteam) * 100 : std::numeric_limits<double>::quiet_NaN();
    bool timeOver = static_cast<int64_t>(session.timer) >= session.gameTimeout();

    int won = 0;
    // A total or gap still at its default is not a test at all, so it can never add to the count.
    if (r.win.goals.total != model::Rule::DEFAULT_GOALS_TOTAL && home >= r.win.goals.total) ++won;
    if (r.win.goals.gap != model::Rule::DEFAULT_GOALS_GAP && home - visitor >= r.win.goals.gap) ++won;
    if (r.win.possession.total != model::Rule::DEFAULT_POSSESSION_TOTAL &&
        possessionHolds(r.win.possession, possession))
        ++won;
    if (r.win.goals.score && home > visitor) ++won;
    if (r.win.time && timeOver) ++won;
    if (won >= r.win.condition) {
        _verdict = {true, true, false};
        return _verdict;
    }

    int lost = 0;
    if (r.lose.time && timeOver) ++lost;
    if (r.lose.goals.total != model::Rule::DEFAULT_GOALS_TOTAL && visitor >= r.lose.goals.total) ++lost;
    if (r.lose.possession.total != model::Rule::DEFAULT_POSSESSION_TOTAL &&
        possessionHolds(r.lose.possession, possession))
        ++lost;
    // A lose condition of 0 switches losing off; without this guard, zero failed tests would
    // already satisfy it.
    if (r.lose.condition != 0 && lost >= r.lose.condition) {
        _verdict = {true, false, false};
        return _verdict;
    }

    // With finishOnGoal set, running out of time alone does not end the match.
    if (timeOver && !finishOnGoal)
        _verdict = {true, false, true};
    else
        _verdict = {false, false, false};
    return _verdict;
}

std::unique_ptr<model::GameSession::IRuleManager> RuleManager::forSession(
    model::GameSession& session, const model::GameSession::RuleSource& source) {
    using Kind = model::GameSession::RuleSource::Kind;
    const model::Mission* mission = nullptr;
    if (source.kind == Kind::StoryLevel) mission = model::GameData::getMission(source.index, true);
    if (source.kind == Kind::SpecialStep) mission = model::GameData::getSpecialMission(source.index);
    std::optional<nlohmann::json> rule;
    // When no mission is found the optional stays empty and the constructor takes the default
    // rule.
    if (mission) rule = mission->specialRule();
    return std::make_unique<RuleManager>(session, rule);
}

void RuleManager::install() {
    model::GameSession::setRuleManagerFactory(&RuleManager::forSession);
}

}  // namespace controller
