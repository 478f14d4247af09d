#pragma once
#include <functional>
#include <map>

#include "model/UserTeamData.h"

namespace model {

// A world-cup team: a team record with trophies, initials, a lock and the team-choice body art.
class WorldCupUserTeamData : public UserTeamData {
  public:
    static constexpr int MAX_TROPHIES = 10;

    WorldCupUserTeamData(std::string name, std::string formationId, const std::vector<std::string>& playerIds,
                         TeamColor homeShirtColor, TeamColor homeShortColor, TeamColor awayShirtColor,
                         TeamColor awayShortColor, TeamColor homeKeeperColor, TeamColor awayKeeperColor,
                         const Badge* badgeClass, int trophies, std::string initials, bool locked,
                         ArtRef bodyColor, const std::map<std::string, std::string>* translateName = nullptr,
                         bool buyable = true);

    // Colours, badge, body art and name come from the world-cup table team found by the saved
    // initials (or home kit); the players and their saved values come from the payload. A saved
    // form without "BUYABLE" takes the table team's.
    static std::unique_ptr<WorldCupUserTeamData> fromObject(const nlohmann::json& o,
                                                            PayloadReport* report = nullptr);
    nlohmann::ordered_json toObject() const override;
    std::unique_ptr<UserTeamData> clone() const override;
    std::unique_ptr<WorldCupUserTeamData> cloneWorldCup() const;

    int trophies() const { return _trophies; }
    // Keeps at most MAX_TROPHIES, then runs the won-tournament check.
    void setTrophies(int value);
    bool hasWon() const { return _hasWon; }
    void setHasWon(bool won) { _hasWon = won; }
    const std::string& initials() const { return _initials; }
    bool locked() const { return _locked; }
    void unlock() { _locked = false; }
    // False for a team that is won in the story rather than chosen: the team choice shows it as
    // locked until it is won.
    bool buyable() const { return _buyable; }
    const ArtRef& bodyColor() const { return _bodyColor; }
    void setBodyColor(const ArtRef& art) { _bodyColor = art; }

    // The game-services check run after trophies change (installed by the achievements code).
    static void setTrophiesListener(std::function<void(const WorldCupUserTeamData&)> listener);

  private:
    int _trophies;
    std::string _initials;
    bool _locked;
    bool _buyable;
    bool _hasWon = false;
    ArtRef _bodyColor;
};

}  // namespace model
