#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/Badge.h"
#include "model/BasePlayerData.h"
#include "model/PayloadReport.h"
#include "model/TeamColor.h"

namespace model {

// One football team: identity, formation, ordered players (keeper, starters in formation order,
// bench), six kit colours and badge. Its key-value form is the profile's team and the
// multiplayer team payload.
class UserTeamData {
  public:
    // Longer player lists than this come from no game and are cut.
    static constexpr size_t MAX_PLAYERS = 32;

    // Ids the tables do not know are left out (and traced), so a team never holds a missing record.
    UserTeamData(std::string name, std::string formationId, const std::vector<std::string>& playerIds,
                 TeamColor homeShirtColor, TeamColor homeShortColor, TeamColor awayShirtColor,
                 TeamColor awayShortColor, TeamColor homeKeeperColor, TeamColor awayKeeperColor,
                 const Badge* badgeClass);
    virtual ~UserTeamData() = default;

    static std::unique_ptr<UserTeamData> buildInitialTeam();
    // Rebuilds a team from its saved form. With a report, everything doubtful in the payload is
    // reported; unknown ids are skipped with their saved values either way. Never throws; gives
    // nullptr only for a payload that is not an object.
    static std::unique_ptr<UserTeamData> fromObject(const nlohmann::json& o, PayloadReport* report = nullptr);
    // Everything fromObject would report about a payload from outside; callers refuse a team
    // from another device unless the report is clean.
    static PayloadReport checkPayload(const nlohmann::json& o);
    virtual nlohmann::ordered_json toObject() const;
    virtual std::unique_ptr<UserTeamData> clone() const;

    const std::string& id() const { return _id; }
    void setId(const std::string& id) { _id = id; }
    const std::string& name() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    const std::string& formationId() const { return _formationId; }
    const std::vector<std::string>& playerIds() const { return _playerIds; }
    const std::vector<std::unique_ptr<BasePlayerData>>& players() const { return _players; }
    BasePlayerData* player(size_t index) const {
        return index < _players.size() ? _players[index].get() : nullptr;
    }
    std::vector<BasePlayerData*> fieldPlayers() const;
    std::vector<BasePlayerData*> keepers() const;
    BasePlayerData* keeper() const;
    double teamStars() const;

    const TeamColor& homeShirtColor() const { return _homeShirt; }
    const TeamColor& homeShortColor() const { return _homeShort; }
    const TeamColor& awayShirtColor() const { return _awayShirt; }
    const TeamColor& awayShortColor() const { return _awayShort; }
    const TeamColor& homeKeeperColor() const { return _homeKeeper; }
    const TeamColor& awayKeeperColor() const { return _awayKeeper; }
    const Badge* badgeClass() const { return _badge; }

    void updateTeam(const UserTeamData& other, const std::string& name);
    void unlockPlayer(const BasePlayerData& data);
    void substitute(const BasePlayerData& sub, int index = -1);
    BasePlayerData* getPlayerToSubstitute(const BasePlayerData& sub, int index = -1) const;
    void substitutePlayer(const BasePlayerData& starter, const BasePlayerData& sub);
    BasePlayerData* getFieldPlayerFromRole(unsigned role,
                                           const std::vector<const BasePlayerData*>& filter = {}) const;
    BasePlayerData* getPlayerFromRole(unsigned role) const;
    int indexOf(const std::string& playerId) const;

    static TeamColor initialHomeShirt() { return {0.32, 0.49, 1, 0, 0, 61}; }
    static TeamColor initialHomeShort() { return {1, 0.32, 0.46, 62, 0, 0}; }
    static TeamColor initialAwayShirt() { return {1, 1, 1, 100, 100, 100}; }
    static TeamColor initialAwayShort() { return {0.32, 0.49, 1, 0, 0, 61}; }
    static TeamColor initialHomeKeeper() { return {1, 1, 0.03, 45, 14, 4}; }
    static TeamColor initialAwayKeeper() { return {1, 0.03, 1, 45, 14, 4}; }

  protected:
    // What a loader reads before it builds a team; shared with the world-cup teams.
    struct Loaded {
        std::string id;
        std::string formationId;
        std::vector<std::string> ids;
        std::vector<nlohmann::json> customPlayers;  // aligned with `ids`; null where none was saved
        TeamColor colors[6];
        const Badge* badge = nullptr;
    };
    static bool read(const nlohmann::json& o, Loaded& out, PayloadReport* report);
    void applyCustomPlayers(const std::vector<nlohmann::json>& custom, PayloadReport* report);
    void writeInto(nlohmann::ordered_json& o) const;

  private:
    void swapPlayers(size_t a, size_t b);
    void place(size_t starterIndex, const BasePlayerData& sub);

    std::string _id;
    std::string _name;
    std::string _formationId;
    std::vector<std::string> _playerIds;
    std::vector<std::unique_ptr<BasePlayerData>> _players;
    TeamColor _homeShirt, _homeShort, _awayShirt, _awayShort, _homeKeeper, _awayKeeper;
    const Badge* _badge;
};

}  // namespace model
