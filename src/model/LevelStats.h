#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/PayloadReport.h"

namespace model {

// The best results the user reached at one story level: those of matches of the normal mission and,
// as the "perfect" fields, those of matches played under the level's special rule.
class LevelStats {
  public:
    LevelStats(int32_t goals = 0, int32_t goalsTotal = 0, double possession = 0, int32_t pass = 0,
               int32_t tackle = 0, bool win = false, int32_t perfectGoals = 0, int32_t perfectGoalsTotal = 0,
               double perfectPossession = 0, int32_t perfectPass = 0, int32_t perfectTackle = 0,
               bool perfectWin = false, std::vector<int32_t> matches = {},
               std::vector<int32_t> matchesPerfect = {});
    virtual ~LevelStats() = default;

    static std::unique_ptr<LevelStats> createLevelStats();
    // Never fails: a missing or wrongly typed value takes the fresh record's value (and is reported).
    static std::unique_ptr<LevelStats> fromObject(const nlohmann::json& o, PayloadReport* report = nullptr);
    virtual nlohmann::ordered_json toObject() const;

    int32_t goals() const { return _goals; }
    void setGoals(int32_t v) { _goals = v; }
    int32_t goalsTotal() const { return _goalsTotal; }
    void setGoalsTotal(int32_t v) { _goalsTotal = v; }
    double possession() const { return _possession; }
    void setPossession(double v) { _possession = v; }
    int32_t pass() const { return _pass; }
    void setPass(int32_t v) { _pass = v; }
    int32_t tackle() const { return _tackle; }
    void setTackle(int32_t v) { _tackle = v; }
    bool win() const { return _win; }
    void setWin(bool v) { _win = v; }
    int32_t perfectGoals() const { return _perfectGoals; }
    void setPerfectGoals(int32_t v) { _perfectGoals = v; }
    int32_t perfectGoalsTotal() const { return _perfectGoalsTotal; }
    void setPerfectGoalsTotal(int32_t v) { _perfectGoalsTotal = v; }
    double perfectPossession() const { return _perfectPossession; }
    void setPerfectPossession(double v) { _perfectPossession = v; }
    int32_t perfectPass() const { return _perfectPass; }
    void setPerfectPass(int32_t v) { _perfectPass = v; }
    int32_t perfectTackle() const { return _perfectTackle; }
    void setPerfectTackle(int32_t v) { _perfectTackle = v; }
    bool perfectWin() const { return _perfectWin; }
    void setPerfectWin(bool v) { _perfectWin = v; }

    const std::vector<int32_t>& matches() const { return _matches; }
    const std::vector<int32_t>& matchesPerfect() const { return _matchesPerfect; }
    size_t matchesCount() const { return _matches.size(); }
    size_t matchesPerfectCount() const { return _matchesPerfect.size(); }
    // The sum of the recorded match points, held to the 32-bit range.
    int32_t points() const;
    void addMatch(int32_t points) { _matches.push_back(points); }
    void addMatchPerfect(int32_t points) { _matchesPerfect.push_back(points); }

  protected:
    // The constructor's values read from a saved object, for this class and its subclass.
    struct Values {
        int32_t goals = 0, goalsTotal = 0;
        double possession = 0;
        int32_t pass = 0, tackle = 0;
        bool win = false;
        int32_t perfectGoals = 0, perfectGoalsTotal = 0;
        double perfectPossession = 0;
        int32_t perfectPass = 0, perfectTackle = 0;
        bool perfectWin = false;
        std::vector<int32_t> matches, matchesPerfect;
    };
    static Values read(const nlohmann::json& o, PayloadReport* report);
    explicit LevelStats(Values v);

  private:
    int32_t _goals, _goalsTotal;
    double _possession;
    int32_t _pass, _tackle;
    bool _win;
    int32_t _perfectGoals, _perfectGoalsTotal;
    double _perfectPossession;
    int32_t _perfectPass, _perfectTackle;
    bool _perfectWin;
    std::vector<int32_t> _matches, _matchesPerfect;
};

}  // namespace model
